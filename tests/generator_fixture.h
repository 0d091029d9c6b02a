#pragma once

// Builds generator contexts for tests: a database name, its fields and the
// index field, and the program text that a section writer produces for them.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "records/database_names.h"
#include "records/dialect.h"
#include "records/field_table.h"
#include "records/program_view.h"
#include "generator/generator_context.h"
#include "generator/program_writer.h"

// The section separator as the program file must hold it, written out here
// rather than taken from the generator, so the tests check it too.
#define SECTION_SEPARATOR "\n\n\t*******************************************************\n"
static_assert(sizeof(SECTION_SEPARATOR) - 1 == 2 + 1 + 55 + 1, "two LF, a tab, 55 asterisks, LF");

namespace talvenor::testing {

struct FieldSpec {
  const char* name;
  char type;
  int length;
  int decimals;
};

inline FieldTable make_fields(std::initializer_list<FieldSpec> fields_given) {
  FieldTable table;
  for (const FieldSpec& s : fields_given) {
    FieldDescriptor& f = table.fields[table.count++];
    std::memcpy(f.name, s.name, std::min<std::size_t>(std::strlen(s.name), 11));
    f.type = s.type;
    f.length = static_cast<std::uint8_t>(s.length);
    f.decimals = static_cast<std::uint8_t>(s.decimals);
  }
  return table;
}

// n fields named F1, F2, ... of type C, length 10.
inline FieldTable make_character_fields(int n) {
  FieldTable table;
  for (int i = 1; i <= n; ++i) {
    FieldDescriptor& f = table.fields[table.count++];
    std::snprintf(f.name, sizeof f.name, "F%d", i);
    f.type = 'C';
    f.length = 10;
  }
  return table;
}

// What a program is written for in a test: the dialect, the version byte of
// the table, its file's name as found on disk (empty: NAME.DBF) and its
// language driver (header byte 29).
struct Target {
  const Dialect* dialect = &kDbaseDialect;
  std::uint8_t version = 0x03;
  const char* found_name = "";  // a literal: a std::string here trips GCC 12's maybe-uninitialized at -O2
  std::uint8_t language = 0;
  std::uint8_t flags = 0;       // header byte 28
};

inline ProgramView view_of(const std::string& database_name, const FieldTable& fields,
                           int index_field, const Target& target = {}) {
  TableHeader header;
  header.version = target.version;
  header.language = target.language;
  header.flags = target.flags;
  ProgramTarget program_target;
  program_target.dialect = target.dialect;
  return make_program_view(derive_names(database_name), target.found_name, header, fields,
                           index_field, program_target);
}

// The program text (LF line ends) that `write` produces for the database.
inline std::string generated(const std::string& database_name, const FieldTable& fields,
                             int index_field,
                             const std::function<void(const GeneratorContext&)>& write,
                             const Target& target = {}) {
  StringSink sink;
  ProgramWriter out(sink);
  const ProgramView view = view_of(database_name, fields, index_field, target);
  const GeneratorContext ctx(view, out);
  write(ctx);
  return sink.text();
}

// Program text in the file's DOS form: every line feed as CR LF.
inline std::string dos_text(const std::string& text) {
  std::string dos;
  for (char c : text) {
    if (c == '\n') dos += '\r';
    dos += c;
  }
  return dos;
}

}  // namespace talvenor::testing
