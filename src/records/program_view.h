#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/database_names.h"
#include "records/dialect.h"
#include "records/field_table.h"
#include "records/field_types.h"
#include "records/program_target.h"
#include "records/program_variables.h"
#include "records/sharing.h"
#include "records/table_version.h"

namespace talvenor {

// The bytes of a table's header that say what the table is.
struct TableHeader {
  std::uint8_t version = 0;   // byte 0: which program wrote it
  std::uint8_t flags = 0;     // byte 28: 0x01 a structural index (NAME.CDX), Visual FoxPro's 0x02 a memo file
  std::uint8_t language = 0;  // byte 29: the language driver, which names the code page
  // The header's bytes up to the length it states (the descriptors, the
  // terminator, Visual FoxPro's backlink), as far as the file has them:
  // what "Create New Database Shell" writes anew where the engine can.
  std::vector<std::uint8_t> bytes;
};

// Header byte 28's flag of a FoxPro table whose NAME.CDX is its structural index.
constexpr std::uint8_t kStructuralIndexFlag = 0x01;

// The files the program works with, named as its engine asks for them: where
// file names keep their case, after the database file as it was found (its
// name, and the case of its extension), else in upper case after the
// database name.
struct ProgramFiles {
  std::string table;               // CUSTOMER.DBF
  std::string memo;                // CUSTOMER.DBT (or .FPT)
  std::string index;               // CUSTOMER.NDX (or .NTX, .CDX)
  std::string report_form;         // CUSTOMER.FRM
  std::string label_form;          // CUSTOMER.LBL
  std::string structure_template;  // TALVENOR.DBF
  std::string template_in_use;     // the template as USE names it
  std::string template_written;    // the template as Talvenor writes it, beside the program
  std::string report_form_written; // the report form as Talvenor writes or keeps it
  std::string label_form_written;  // the label form as Talvenor writes or keeps it
  std::string memo_extension;      // .DBT, as the engine is told to add it
  std::string text_extension;      // what APPEND FROM adds to a name without one
};

// The table as the program file sees it, resolved once after the structure
// is read: what wrote it, the fields the program works with, its key, its
// memo and index files, the names. The generator and the notes both read
// it; neither works any of it out again.
struct ProgramView {
  const Dialect* dialect = &kDbaseDialect;
  DatabaseNames names;
  std::string found_name;                 // the database file's name as it is on disk
  TableHeader header;
  const TableVersion* written_by = nullptr;  // nullptr: no known program writes byte 0
  TableFormat format = TableFormat::kDbase;

  FieldTable table_fields;          // as the table has them
  FieldTable fields;                // as the program works with them
  std::vector<int> table_number;    // [i - 1]: the table's number of field i
  std::vector<int> left_out;        // the table's numbers of fields the program leaves out
  int index_field = 1;              // the key, among `fields`
  int memo_field_count = 0;

  // The code page of the table's text, as the program reads and writes it:
  // the one the user chose, else the one header byte 29 names where the
  // engine has it (any, for an engine that takes text as stored), else
  // cp437; and the engine's module for it (EN, unused, where the engine
  // takes text as stored). `stated` is what byte 29 names (nullptr: nothing
  // known).
  const char* code_page = "cp437";
  const char* code_page_module = "EN";
  bool code_page_chosen = false;
  const LanguageDriver* stated = nullptr;

  // How the table is shared and where its files are: the rows the program
  // is written from, and the dialect's routines for the shared program
  // (none for the program that has its table alone).
  const Sharing* sharing = &kTableAlone;
  const TableLocation* location = &kTableOnDisk;
  const char* const* shared_routines = kNoRoutines;
  std::optional<NetioAddress> netio;

  std::string prefix;               // of the procedures, as the dialect takes it
  std::vector<std::string> memvar_names;  // [0] is field 1's
  std::vector<std::string> flag_names;     // the table's own flags: CUST_AFLAG, CUST_DFLAG, CUST_DONE (and CUST_PAGE)
  std::vector<ProgramVariable> variables;  // the routines' variables, as written
  const char* index_extension = "NDX";
  const char* memo_extension = "DBT";
  ProgramFiles files;

  int field_count() const { return fields.count; }
  const FieldDescriptor& field(int i) const { return fields.field(i); }
  const FieldType& type(int i) const { return field_type(*dialect, field(i).type); }
  const std::string& memvar(int i) const { return memvar_names[static_cast<std::size_t>(i - 1)]; }
  // Field i can hold a value in the program's engine.
  bool storable(int i) const;
  // What the program does with field i's value: what its type allows, and
  // a field that cannot hold a value is only shown.
  FieldAccess access(int i) const;
  // [i - 1]: field i is read and written by its place in the record, its
  // name being none the dialect can write or one another field has too.
  std::vector<bool> reached_by_position;
  bool by_position(int i) const {
    return i >= 1 && static_cast<std::size_t>(i) <= reached_by_position.size() &&
           reached_by_position[static_cast<std::size_t>(i - 1)];
  }
  // The number by which the engine reaches field i: the table's, less the
  // fields it keeps from programs before it (it numbers only those it shows).
  std::vector<int> engine_number;  // [i - 1]
  int position(int i) const { return engine_number[static_cast<std::size_t>(i - 1)]; }
  // Field i goes into and comes from the text files of the utility menu:
  // memo fields do not, nor a field the program does not write. Where the
  // transfers name the fields they move (one of the others stays out), they
  // name them as the engine finds them by name: a field whose name an
  // earlier field has, or whose name cannot stand in quotes, stays out too.
  bool transfers_name_fields = false;
  std::vector<bool> unnamed_in_transfers;  // [i - 1]
  bool unnamed_in_transfers_at(int i) const {
    return i >= 1 && static_cast<std::size_t>(i) <= unnamed_in_transfers.size() &&
           unnamed_in_transfers[static_cast<std::size_t>(i - 1)];
  }
  bool transferred(int i) const {
    return !type(i).memo && access(i) == FieldAccess::kEdited && !unnamed_in_transfers_at(i);
  }
  // The window the memo fields are shown in from the Memo menu entry;
  // nullptr where there is none, or no memo field.
  const MemoWindow* memo_window() const {
    return memo_field_count != 0 ? dialect->memo_window : nullptr;
  }
  bool has_memo_window() const { return memo_window() != nullptr; }
  // The record length the header states, and the one the engine works out
  // from the fields' types where it lays records out itself (the same when
  // it does not); where they differ, the program does not touch the table.
  int stated_record_length = 0;
  int engine_record_length = 0;
  bool layout_differs() const { return engine_record_length != stated_record_length; }
  // The form holds 40 fields; those after them are on its second page.
  static constexpr int kFieldsOnAFormPage = 40;
  bool form_has_two_pages() const { return field_count() > kFieldsOnAFormPage; }
};

// The files beside the table that Talvenor writes only where none is, as
// they were found there in any letter case (empty: none there).
struct FoundCompanions {
  std::string report_form;
  std::string label_form;
  std::string structure_template;
};

// Whether a field holds values in the engine of `dialect`.
bool stores_values(const Dialect& dialect, const FieldDescriptor& f);

// The view of the table `fields` (numbered as the table numbers them, the
// key `index_field` among them) for a program of `target`.
ProgramView make_program_view(const DatabaseNames& names, const std::string& found_name,
                              const TableHeader& header, const FieldTable& fields,
                              int index_field, const ProgramTarget& target = {},
                              const FoundCompanions& found = {});

}  // namespace talvenor
