#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/program_writer.h"
#include "records/database_names.h"
#include "records/field_table.h"
#include "records/field_types.h"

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
  Dialect dialect = Dialect::kDbase;
  ProgramWriter& out;

  int field_count() const { return fields.count; }
  const FieldDescriptor& field(int i) const { return fields.field(i); }
  const FieldType& type(int i) const { return field_type(field(i)); }
  const std::string& memvar(int i) const { return memvar_names[static_cast<std::size_t>(i - 1)]; }
  const char* prefix() const { return procedure_prefix.c_str(); }
  const char* name() const { return database_name.c_str(); }
  bool harbour() const { return dialect == Dialect::kHarbour; }

  // Writes a fixed block of program text as it stands, with {P} replaced by
  // the procedure prefix, {N} by the database name and {PRG} by the program
  // file name.
  void write_block(std::string_view block) const;
};

int count_memo_fields(const FieldTable& fields);

GeneratorContext make_generator_context(const DatabaseNames& names, const FieldTable& fields,
                                        const std::vector<std::string>& memvar_names,
                                        int index_field, ProgramWriter& out,
                                        Dialect dialect = Dialect::kDbase);

}  // namespace talvenor
