#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/program_writer.h"
#include "records/database_names.h"
#include "records/field_table.h"
#include "records/field_types.h"
#include "records/program_target.h"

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
  ProgramTarget target;
  ProgramWriter& out;

  int field_count() const { return fields.count; }
  const FieldDescriptor& field(int i) const { return fields.field(i); }
  const FieldType& type(int i) const { return field_type(field(i)); }
  const std::string& memvar(int i) const { return memvar_names[static_cast<std::size_t>(i - 1)]; }
  const char* prefix() const { return procedure_prefix.c_str(); }
  const char* name() const { return database_name.c_str(); }
  Dialect dialect() const { return target.dialect; }
  bool harbour() const { return target.dialect == Dialect::kHarbour; }

  bool foxpro() const { return target.format == TableFormat::kFoxPro; }
  // Field i can hold a value in the program's engine (Harbour holds none in
  // some numeric fields that dBASE III Plus never makes).
  bool storable(int i) const { return !harbour() || storable_in_harbour(field(i)); }
  // Field i goes into and comes from the text files of the utility menu:
  // memo fields do not, nor a field that cannot hold a value.
  bool transferred(int i) const { return !type(i).memo && storable(i); }

  // Writes a fixed block of program text as it stands, with {P} replaced by
  // the procedure prefix, {N} by the database name, {PRG} by the program file
  // name, and the names that differ by dialect and table format: {NDX} the
  // index file's extension, {DBT} the memo file's, {LAST} the name of the
  // procedure that goes to the last record, {CASE} the letter case of the
  // file names and {FIELDS} the FIELDS clause of the text-file transfers
  // (empty unless some field is left out of them beside the memo fields).
  void write_block(std::string_view block) const;
  // The text of the dialect written: the Harbour text where there is one.
  void write_block(std::string_view dbase, const char* harbour) const {
    write_block(harbour != nullptr && this->harbour() ? harbour : dbase);
  }
};

int count_memo_fields(const FieldTable& fields);

// The context of one program file: the fields the program works with (in
// Harbour's dialect without those Harbour keeps from programs) and their
// memory variable names.
GeneratorContext make_generator_context(const DatabaseNames& names, const FieldTable& fields,
                                        int index_field, ProgramWriter& out,
                                        const ProgramTarget& target = {});

}  // namespace talvenor
