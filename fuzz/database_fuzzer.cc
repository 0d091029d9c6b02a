// Arbitrary bytes as a database file: the structure reader lists them on the
// screen model, and when they give at least one field that can be the index
// key the whole program file is generated into memory.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/display.h"
#include "console/program_stop.h"
#include "records/database_names.h"
#include "records/field_types.h"
#include "driver/compatibility_notes.h"
#include "driver/structure_reader.h"
#include "fake_terminal.h"
#include "memory_database_file.h"
#include "generator/generator_context.h"
#include "generator/program.h"
#include "generator/program_writer.h"

namespace {

constexpr std::size_t kBlock = 32;
constexpr std::uint8_t kTerminator = 13;
// Every section after the first begins with the separator.
constexpr int kSeparators = 31;

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "database_fuzzer: invariant broken: %s\n", what);
  std::abort();
}

// dBASE II (0x02) and dBASE 7 (0x04, 0x8C) tables, whose descriptors are not
// 32-byte blocks, are refused once the header is read.
bool refused_version(std::uint8_t version) {
  return version == 0x02 || version == 0x04 || version == 0x8C;
}

// The number of descriptor blocks the reader must see: whole 32-byte blocks
// after the header, up to the first that begins with the terminator, and
// within the header length of bytes 8 and 9 when it has room for one.
int descriptor_blocks(const std::uint8_t* data, std::size_t size) {
  std::size_t end = size;
  if (size >= kBlock) {
    const std::size_t stated = data[8] | static_cast<std::size_t>(data[9]) << 8;
    if (stated >= 2 * kBlock && stated < end) end = stated;
  }
  int n = 0;
  for (std::size_t at = kBlock; at + kBlock <= end && data[at] != kTerminator; at += kBlock) ++n;
  return n;
}

std::size_t count_of(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos;
       at = text.find(piece, at + piece.size()))
    ++n;
  return n;
}

void generate(const talvenor::DatabaseNames& names, const talvenor::FieldTable& fields) {
  int index_field = 0;
  for (int i = 1; i <= fields.count && index_field == 0; ++i)
    if (talvenor::can_be_index_field(fields.field(i))) index_field = i;
  // The index prompt takes only such a field; without one no program is written.
  if (index_field == 0) return;

  talvenor::StringSink sink;
  talvenor::ProgramWriter out(sink);
  talvenor::GeneratorContext ctx = talvenor::make_generator_context(names, fields, index_field, out);
  check(ctx.memvar_names.size() == static_cast<std::size_t>(fields.count),
        "one memory variable a field");
  talvenor::write_program(ctx);
  check(count_of(sink.text(), talvenor::ProgramWriter::kSectionSeparator) == kSeparators,
        "31 section separators");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const talvenor::DatabaseNames names = talvenor::derive_names("FUZZ");
  talvenor::testing::MemoryDatabaseFile file(std::vector<std::uint8_t>(data, data + size));
  // One key, for the pause at a field beyond the limit.
  talvenor::testing::FakeTerminal terminal("k");
  talvenor::NullDisplay display;
  talvenor::Console console(terminal, display);

  const int blocks = descriptor_blocks(data, size);
  try {
    talvenor::Structure s = talvenor::read_structure(console, file, names);
    check(size >= kBlock, "a header shorter than a block is a read error");
    check(!refused_version(data[0]), "dBASE II and dBASE 7 tables are refused");
    check(s.version == data[0], "the version is header byte 0");
    check(s.fields.count >= 0 && s.fields.count <= talvenor::FieldTable::kMaxFields,
          "at most 50 fields");
    check(s.fields.count == blocks, "one field a descriptor block");
    check(file.closes() == 1, "the database file is closed once");
    for (const std::string& note : talvenor::compatibility_notes(names, s.version, s.fields))
      for (unsigned char c : note) check(c >= 32 && c < 127, "notes are printable ASCII");
    if (s.fields.count > 0) generate(names, s.fields);
  } catch (const talvenor::ProgramStop& stop) {
    check(file.closes() == 1, "the database file is closed once on a stop");
    if (size < kBlock) {
      check(stop.status == 1, "a short header ends the run with status 1");
    } else if (refused_version(data[0])) {
      check(stop.status == 1, "a refused table ends the run with status 1");
    } else {
      check(blocks > talvenor::FieldTable::kMaxFields, "only the field limit stops a good header");
      check(stop.status == 0, "the field limit ends the run with status 0");
    }
  }
  return 0;
}
