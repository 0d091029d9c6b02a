// Arbitrary bytes as a database file: the structure reader lists them on the
// screen model, and when they give at least one field that can be the index
// key the whole program file is generated into memory in each dialect, and
// each dialect's rules are checked on it.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/display.h"
#include "console/program_stop.h"
#include "driver/compatibility_notes.h"
#include "driver/structure_reader.h"
#include "fake_terminal.h"
#include "generator/generator_context.h"
#include "generator/program.h"
#include "generator/program_writer.h"
#include "harbour_rules.h"
#include "memory_database_file.h"
#include "records/database_names.h"
#include "records/dialect.h"
#include "records/field_types.h"
#include "records/program_view.h"

namespace {

constexpr std::size_t kBlock = 32;
constexpr std::uint8_t kTerminator = 13;
// Every section after the first begins with the separator: a dBASE III Plus
// program has 32 sections; in a program whose start is a procedure too, one
// separator stands before each procedure and function, before the generic
// routines' comment and before the closing comment.
constexpr std::size_t kDbaseSeparators = 31;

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

// The program file as it is stored: every line feed as CR LF.
std::string dos_form(const std::string& text) {
  std::string dos;
  for (char c : text) {
    if (c == '\n') dos += '\r';
    dos += c;
  }
  return dos;
}

bool every_line_ends_in_cr_lf(const std::string& dos) {
  for (std::size_t i = 0; i < dos.size(); ++i) {
    if (dos[i] == '\r' && (i + 1 == dos.size() || dos[i + 1] != '\n')) return false;
    if (dos[i] == '\n' && (i == 0 || dos[i - 1] != '\r')) return false;
  }
  return true;
}

bool any_name_holds(const talvenor::FieldTable& fields, const char* bytes) {
  for (int i = 1; i <= fields.count; ++i)
    if (std::string(fields.field(i).name).find_first_of(bytes) != std::string::npos) return true;
  return false;
}

// Fields whose names a program can use (and a database name of a letter,
// then letters, digits and _): the program then keeps every rule of its
// dialect. (A field name
// the engine cannot use is reported by the notes, and the program does not
// compile whatever it holds.)
bool names_usable(const std::vector<std::string>& notes) {
  for (const std::string& note : notes)
    if (note.find("cannot use") != std::string::npos) return false;
  return true;
}

void check_program(const talvenor::ProgramView& view) {
  talvenor::StringSink sink;
  talvenor::ProgramWriter out(sink);
  const talvenor::GeneratorContext ctx(view, out);
  // A slot of the text that has no value throws, and so ends the run here.
  talvenor::write_program(ctx);
  const std::string& text = sink.text();
  const std::vector<std::string> notes = talvenor::compatibility_notes(view);
  for (const std::string& note : notes)
    for (unsigned char c : note) check(c >= 32 && c < 127, "notes are printable ASCII");

  check(view.memvar_names.size() == static_cast<std::size_t>(view.fields.count),
        "one memory variable a field");
  const std::size_t separators = count_of(text, talvenor::ProgramWriter::kSectionSeparator);
  // A form of two pages has its _READ procedure more.
  if (view.dialect == &talvenor::kDbaseDialect && view.sharing == &talvenor::kTableAlone)
    check(separators == kDbaseSeparators + (view.form_has_two_pages() ? 1 : 0),
          "31 section separators in a dBASE III Plus program (32 with a form of two pages)");
  // Before each procedure and function, the C code and the two comments (and
  // in dBASE III Plus's dialect the start code, which is no procedure there).
  if (!any_name_holds(view.fields, "\n"))
    check(separators == count_of(text, "\nPROCEDURE ") + count_of(text, "\nFUNCTION ") +
                            count_of(text, "\n#pragma BEGINDUMP") +
                            (view.dialect == &talvenor::kDbaseDialect ? 3 : 2),
          "a section separator before each procedure and function and the two comments");
  if (!any_name_holds(view.fields, "{"))
    check(!talvenor::testing::holds_a_slot(text), "no slot is left in the program");
  // A line break in a field's name breaks its line; the notes name the field.
  if (!any_name_holds(view.fields, "\r\n"))
    check(every_line_ends_in_cr_lf(dos_form(text)), "every line ends in CR LF");
  else
    check(!names_usable(notes), "a field name with a line break is reported");

  if (view.dialect != &talvenor::kHarbourDialect || !names_usable(notes)) return;
  for (const std::string& line : talvenor::testing::lines_of(text))
    check(talvenor::testing::literals_ending_in_a_point(line).empty(),
          "no numeric literal ends in a point");
  for (const std::string& name : talvenor::testing::procedure_names(text))
    check(!talvenor::testing::taken_by_harbour(name), "no procedure is named like Harbour's own");
}

// The database name: the letters, digits and underscores of header bytes
// 12 to 19, which no reader looks at, after an F where they do not begin
// with a letter; FUZZ when there are none.
std::string database_name(const std::uint8_t* data, std::size_t size) {
  std::string name;
  for (std::size_t i = 12; i < 20 && i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
      name += c;
  }
  if (name.empty()) return "FUZZ";
  if (!std::isalpha(static_cast<unsigned char>(name[0]))) name = "F" + name;
  return talvenor::normalise_database_name(name.substr(0, 8));
}

void generate(const talvenor::DatabaseNames& names, const talvenor::Structure& s) {
  int index_field = 0;
  for (int i = 1; i <= s.fields.count && index_field == 0; ++i)
    if (talvenor::can_be_index_field(s.fields.field(i))) index_field = i;
  // The index prompt takes only such a field; without one no program is written.
  if (index_field == 0) return;
  // Each dialect, alone with its table and shared, and Harbour's through a
  // NETIO server.
  for (const talvenor::Dialect* dialect : {&talvenor::kDbaseDialect, &talvenor::kHarbourDialect}) {
    for (int sharing = 0; sharing < (dialect->netio ? 3 : 2); ++sharing) {
      talvenor::ProgramTarget target;
      target.dialect = dialect;
      target.shared = sharing != 0;
      if (sharing == 2) target.netio = talvenor::NetioAddress{"server", 2941};
      check_program(talvenor::make_program_view(names, names.database_file, s.header, s.fields,
                                                index_field, target));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const talvenor::DatabaseNames names = talvenor::derive_names(database_name(data, size));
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
    check(s.header.version == data[0], "the version is header byte 0");
    check(s.fields.count >= 0 && s.fields.count <= talvenor::FieldTable::kMaxFields,
          "at most 50 fields");
    check(s.fields.count == blocks, "one field a descriptor block");
    check(file.closes() == 1, "the database file is closed once");
    if (s.fields.count > 0) generate(names, s);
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
