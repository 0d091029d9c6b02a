#include "driver/structure_reader.h"

#include <algorithm>
#include <cstring>

#include "console/exit_status.h"
#include "console/program_stop.h"
#include "records/table_version.h"
#include "records/field_types.h"

namespace talvenor {

namespace {

constexpr std::size_t kBlockSize = 32;
constexpr std::uint8_t kHeaderTerminator = 13;
// The 50 descriptors a table may have and the block after them, which either
// ends the list or is the 51st descriptor.
constexpr std::size_t kMostBlocks = FieldTable::kMaxFields + 1;
constexpr std::size_t kMostBytes = kBlockSize * (1 + kMostBlocks);
// Beyond them a header may hold Visual FoxPro's backlink after the
// terminator, which is kept with the header.
constexpr std::size_t kBacklink = 263;

// Reads until `bytes` holds `size` bytes, going on after short reads; false
// when the file gives no more (its end or a failure), with what came kept.
bool read_up_to(DatabaseFile& file, std::vector<std::uint8_t>& bytes, std::size_t size) {
  std::size_t have = bytes.size();
  bytes.resize(size);
  while (have < size) {
    long n = file.read(bytes.data() + have, size - have);
    if (n <= 0) {
      bytes.resize(have);
      return false;
    }
    have += static_cast<std::size_t>(n);
  }
  return true;
}

// The header length the table states (bytes 8 and 9 of the header).
std::size_t stated_header_length(const std::vector<std::uint8_t>& bytes) {
  return bytes[8] | static_cast<std::size_t>(bytes[9]) << 8;
}

// Where the descriptors must end, at the latest: the records begin where the
// header says it ends, so a table whose list of fields lacks its terminator
// has none past that point, and the engines see none there. A stated length
// too small for one descriptor says nothing.
std::size_t descriptors_end(const std::vector<std::uint8_t>& bytes) {
  const std::size_t stated = stated_header_length(bytes);
  return stated >= 2 * kBlockSize ? stated : static_cast<std::size_t>(-1);
}

// True when the whole blocks after the header already end the list: one
// begins with the terminator, there are as many as can matter, or the next
// would pass the header's end.
bool list_is_whole(const std::vector<std::uint8_t>& bytes) {
  std::size_t blocks = 0;
  std::size_t at = kBlockSize;
  for (; at + kBlockSize <= bytes.size(); at += kBlockSize, ++blocks)
    if (bytes[at] == kHeaderTerminator) return true;
  return blocks >= kMostBlocks || at + kBlockSize > descriptors_end(bytes);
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
  if (field_type(f).listed_with_decimals)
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

ParsedStructure parse_structure(const std::vector<std::uint8_t>& bytes) {
  ParsedStructure parsed;
  if (bytes.size() < kBlockSize) {
    parsed.header_short = true;
    return parsed;
  }
  parsed.header.version = bytes[0];
  parsed.header.flags = bytes[28];
  parsed.header.language = bytes[29];
  parsed.header.bytes.assign(bytes.begin(),
                             bytes.begin() + static_cast<std::ptrdiff_t>(
                                                 std::min(bytes.size(), stated_header_length(bytes))));
  const std::size_t end = descriptors_end(bytes);
  for (std::size_t at = kBlockSize; at + kBlockSize <= std::min(end, bytes.size());
       at += kBlockSize) {
    if (bytes[at] == kHeaderTerminator) break;
    if (parsed.fields.count == FieldTable::kMaxFields) {
      parsed.too_many = true;
      break;
    }
    parsed.fields.fields[parsed.fields.count++] = descriptor_from(&bytes[at]);
  }
  return parsed;
}

std::vector<std::uint8_t> read_structure_bytes(DatabaseFile& file) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kMostBytes);
  if (!read_up_to(file, bytes, kBlockSize)) return bytes;
  // The header length the table states says how many blocks the
  // descriptors and the terminator take, so that one more read fetches them
  // all; when it is too small to say, the rest is read after.
  std::size_t stated = stated_header_length(bytes);
  std::size_t blocks = stated > kBlockSize ? (stated - kBlockSize + kBlockSize - 1) / kBlockSize : 1;
  blocks = std::min(blocks, kMostBlocks);
  if (!read_up_to(file, bytes, kBlockSize * (1 + blocks))) return bytes;
  if (!list_is_whole(bytes)) read_up_to(file, bytes, kMostBytes);
  // The rest of the header it states, where that is a backlink after the
  // terminator.
  for (std::size_t at = kBlockSize; at + kBlockSize <= bytes.size(); at += kBlockSize)
    if (bytes[at] == kHeaderTerminator) {
      if (stated > bytes.size() && stated <= at + 1 + kBacklink) read_up_to(file, bytes, stated);
      break;
    }
  return bytes;
}

Structure read_structure(Console& console, DatabaseFile& file, const DatabaseNames& names) {
  ParsedStructure parsed;
  {
    CloseOnExit closer{file};
    parsed = parse_structure(read_structure_bytes(file));
  }
  if (parsed.header_short) {
    console.print("\nRead error\n");
    throw ProgramStop{kExitFailure, {}};
  }
  // Read as 32-byte blocks, such a table would list garbage as its fields.
  const TableVersion* version = find_table_version(parsed.header.version);
  if (version && version->handling == TableHandling::Refused) {
    console.print("\n%s is a %s table: its fields cannot be read\n", names.database_file.c_str(),
                  version->program);
    throw ProgramStop{kExitFailure, {}};
  }

  console.clear_screen();
  console.print("\n\t\t***  Structure of database %s ***", names.database_file.c_str());
  Structure s;
  s.fields = parsed.fields;
  s.header = parsed.header;
  int row = 2;
  int col = 40;
  for (int n = 1; n <= s.fields.count; ++n) {
    col += 40;
    if (col > 50) {
      col = 0;
      ++row;
    }
    console.set_cursor(row, col);
    list_field(console, n, s.fields.field(n));
  }
  if (parsed.too_many) {
    console.clear_screen();
    console.set_cursor(5, 25);
    console.pause_for_key("Max number of Fields Exceeded");
    throw ProgramStop{kExitOk, {}};
  }
  s.last_row = row;
  return s;
}

}  // namespace talvenor
