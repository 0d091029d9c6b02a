#include "driver/structure_reader.h"

#include <cstring>

#include "console/program_stop.h"

namespace talvenor {

namespace {

constexpr std::size_t kBlockSize = 32;
constexpr std::uint8_t kHeaderTerminator = 13;

// Reads a whole block, going on after short reads; false when it cannot.
bool read_block(DatabaseFile& file, std::uint8_t* block) {
  std::size_t have = 0;
  while (have < kBlockSize) {
    long n = file.read(block + have, kBlockSize - have);
    if (n <= 0) return false;
    have += static_cast<std::size_t>(n);
  }
  return true;
}

FieldDescriptor descriptor_from(const std::uint8_t* block) {
  FieldDescriptor f;
  std::size_t length = 0;
  while (length < 11 && block[length] != 0) ++length;
  std::memcpy(f.name, block, length);
  f.type = static_cast<char>(block[11]);
  f.length = block[16];
  f.decimals = block[17];
  return f;
}

void list_field(Console& console, int number, const FieldDescriptor& f) {
  console.print(" # %d => |", number);
  if (f.type == 'N')
    console.print("%-11s %-4c %3d %3d", f.name, f.type, f.length, f.decimals);
  else
    console.print("%-11s %-4c %3d", f.name, f.type, f.length + 256 * f.decimals);
}

// Closes the database file on every way out.
struct CloseOnExit {
  DatabaseFile& file;
  ~CloseOnExit() { file.close(); }
};

}  // namespace

Structure read_structure(Console& console, DatabaseFile& file, const DatabaseNames& names) {
  CloseOnExit closer{file};
  std::uint8_t block[kBlockSize];
  if (!read_block(file, block)) {
    console.print("\nRead error\n");
    throw ProgramStop{1, {}};
  }

  console.clear_screen();
  console.print("\n\t\t***  Structure of database %s ***", names.database_file.c_str());
  Structure s;
  int row = 2;
  int col = 40;
  while (read_block(file, block) && block[0] != kHeaderTerminator) {
    if (s.fields.count == FieldTable::kMaxFields) {
      console.clear_screen();
      console.set_cursor(5, 25);
      console.pause_for_key("Max number of Fields Exceeded");
      throw ProgramStop{0, {}};
    }
    col += 40;
    if (col > 50) {
      col = 0;
      ++row;
    }
    FieldDescriptor f = descriptor_from(block);
    console.set_cursor(row, col);
    list_field(console, s.fields.count + 1, f);
    s.fields.fields[s.fields.count++] = f;
  }
  s.last_row = row;
  return s;
}

}  // namespace talvenor
