#pragma once

#include <string>
#include <vector>

#include "records/database_names.h"
#include "records/field_table.h"
#include "generator/program_writer.h"

namespace talvenor {

// Everything the section writers work from. They only read it.
struct GeneratorContext {
  std::string database_name;
  std::string procedure_prefix;
  std::string database_file_name;
  std::string program_file_name;
  FieldTable fields;
  std::vector<std::string> memvar_names;  // [0] is field 1's
  int index_field = 1;
  int memo_field_count = 0;
  ProgramWriter& out;

  int field_count() const { return fields.count; }
  const FieldDescriptor& field(int i) const { return fields.field(i); }
  const std::string& memvar(int i) const { return memvar_names[static_cast<std::size_t>(i - 1)]; }
  const char* prefix() const { return procedure_prefix.c_str(); }
  const char* name() const { return database_name.c_str(); }
};

int count_memo_fields(const FieldTable& fields);

GeneratorContext make_generator_context(const DatabaseNames& names, const FieldTable& fields,
                                        const std::vector<std::string>& memvar_names,
                                        int index_field, ProgramWriter& out);

}  // namespace talvenor
