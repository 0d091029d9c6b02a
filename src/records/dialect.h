#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "records/code_pages.h"
#include "records/field_types.h"
#include "records/memo_window.h"
#include "records/print_procedures.h"
#include "records/sharing.h"
#include "records/table_version.h"

namespace talvenor {

// One language the program file is written in, as a row of plain fields:
// everything that differs between dBASE III Plus and Harbour's dialect of it
// is a field here, and the writers and the notes read the fields; none of
// them asks which dialect it is. A new difference is a new field with its
// value in each row; a new dialect is a new row. The rows name each member
// they set (designated initializers), so that the compiler checks every
// name and its order.
//
// The texts are program text as it stands in the file, with the program's
// slots ({P} the procedure prefix, {N} the database name, and the others
// that generator/slot_registry.h declares).
struct Dialect {
  const char* engine;  // what runs the program, as the notes name it

  // The files of the program for a table of one format, the lines that
  // choose the engine's driver for it, after the settings, and those after
  // the index is opened that build it anew where it was not built under the
  // program's code page; for the shared program, what chooses the index's
  // order when the table is opened again (after {INDEX} in SET INDEX TO),
  // and the lock scheme, with the table settings; and the longest key the
  // index holds.
  struct Files {
    const char* index_extension;
    const char* memo_extension;
    const char* driver_lines;
    const char* index_check;
    const char* reopened_order;
    const char* lock_scheme;
    int longest_key;
  };
  Files files[2];  // by TableFormat: dBASE III's own, FoxPro's
  // How the engine opens each family of table (TableFamily): nullptr when it
  // cannot, "" as its own, else the name of the driver it opens it with.
  const char* opens[3];

  // The start of the program, after the comment block: what opens it.
  const char* program_start;
  // The dialect's own settings, after the common ones; and after the lines
  // that choose the table's driver, those that set it up.
  const char* settings;
  const char* table_settings;
  // Before the variables are made: what ends the program at once when it
  // cannot run, and what it does with a run-time error.
  const char* start_checks;
  // Before the table is opened (the engine keeps a file it has open from a
  // second opening of its own), and after it is closed at the end: where
  // the engine writes a version byte of its own into every header it
  // writes, the table's own is read, and put back.
  const char* version_read;
  const char* version_kept;
  // Around the opening of the table and its index in _FILE: what ends the
  // program, with a message, when they cannot be opened.
  const char* open_begin;
  const char* open_end;
  // PROCEDURE _CREA, which makes the table anew for "Create New Database
  // Shell": from the structure-extended template ({TEMPLATE_RECORDS}, one
  // template record per field), or from the header Talvenor read
  // ({HEADER_LINES}, {MEMO_FILE_MADE}).
  const char* create_procedure;
  // The picture of a file name typed for import and export.
  const char* file_name_picture;
  // The Dos service's run of the command typed ({M_COMMAND}), and the wait
  // that keeps its output on the screen until a key.
  const char* run_command;
  // How Report and Label print (records/print_procedures.h).
  const Printing* printing;
  // The test that there is no record to edit or delete where the form stands.
  const char* no_record_test;
  // A line of _VOUT: {REPLACE} stores a field's variable ({VAR}, as {WRITE}
  // gives it) in the record; where writing the same value back would still
  // change the record (Visual FoxPro's null flags), only when the variable
  // differs from what _VIN reads ({READ}); a new record is written whole,
  // its variables given to _VOUT as it is called by the add ({NEW_RECORD},
  // the parameter after the procedure's name, and the words after the call
  // that say it).
  const char* stored_field;
  const char* new_record_parameter;
  const char* new_record_stored;
  // A transfer as a long piece of work, where the engine can show how far it
  // is and stop it at Esc: the statement before it ({WORK_SIZE} the records
  // it goes through, 0 where not known), the words after the command that
  // make each record one step of it; and how many records went, kept after
  // it ({WORK_DONE} what was done with them, before the file's name), said
  // once the menu's case is over (an import's lock is given back by then),
  // and forgotten at the start of the menu. nullptr and "": the transfer
  // only runs.
  const char* work_begin;
  const char* work_scope;
  const char* work_said_kept;
  const char* work_said_later;
  const char* work_said_reset;
  // The statement that writes a confirmed change through to the file, the
  // record and the header's record count; nullptr: the engine has none.
  const char* commit;
  // Support routines of the dialect's own, each a section, after the common
  // ones; nullptr ends the list. The shared program has those of
  // shared_routines too, with which it opens the table alone or shared,
  // appends a record and stops.
  const char* const* support_routines;
  const char* const* shared_routines;
  // Where the program finds the table on a NETIO server; nullptr: the
  // engine has none.
  const TableLocation* netio;
  // The variables its own routines read by their bare names (beside those
  // of records/program_variables.h); nullptr ends the list.
  const char* const* own_variables;
  // And those of the support routines it takes from elsewhere (the printout
  // functions of records/print_procedures.h).
  const char* const* support_variables;
  // The procedure that goes to the last record.
  const char* last_procedure;
  // After the index key in _NDX: the name the index is built under ({CP},
  // the code page's), and how the rebuild shows its progress.
  const char* index_tag;
  const char* index_progress;
  // The statement that packs the table at Quit, as {PACK} in the sharing's
  // text.
  const char* pack;
  // The engine reads and writes text in a code page of its choosing, which
  // the program selects ({CP} in the settings): its code pages and modules.
  // nullptr: it takes text as it is stored.
  const CodePageEngine* code_pages;
  // Procedure prefixes that would meet the names of the engine's own
  // library; such a prefix gets a T in front. nullptr ends the list.
  const char* reserved_prefixes[5];
  bool reserves_underscore_prefix;  // and so does any prefix that begins with _

  // Numbers: whether a numeric literal and a numeric picture end in a point
  // when the field has no decimals ("00000." and "@B99999."), the picture
  // functions a numeric GET takes before its template, and what follows the
  // GET to check that a typed number fits its field ({NUMERIC_VALID}).
  bool point_without_decimals;
  const char* numeric_picture_functions;
  const char* numeric_valid;

  // Memo fields: nullptr, the form GETs them through the database; else the
  // form shows a memo's first line and the Memo menu entry edits it in this
  // window (records/memo_window.h).
  const MemoWindow* memo_window;

  // The type letters the dialect has rows of its own for (before the shared
  // ones of records/field_types.cc), and the row of a letter that neither has.
  const FieldType* own_types;
  std::size_t own_type_count;
  const FieldType* other_type;
  // The letters the engine opens, and what a field of another does.
  const char* known_type_letters;
  const char* unknown_type_result;

  // What the engine stores and reads.
  std::size_t field_name_length;   // the characters of a field's name it reads
  bool hides_null_flags;           // Visual FoxPro's _NullFlags is kept from programs
  bool stores_any_numeric_width;   // false: no value in N(L,D) with L < D + 2
  std::size_t longest_file_name;   // before the point; 0: no limit
  bool file_names_keep_case;       // each file is asked for by its name, case and all
  // A Visual FoxPro table's memo file is opened only when header byte 28
  // says there is one.
  bool needs_memo_flag;

  // A field name it can use: a letter (or, where it may, an underscore),
  // then letters, digits and underscores, in ASCII; and what a name it
  // cannot use does to the program.
  bool name_may_begin_with_underscore;
  const char* unusable_name_rule;
  const char* unusable_name_result;
  // What a field does to the program whose name an earlier field has.
  const char* shared_name_result;
  // How a program reaches a field by its place in the record ({POSITION},
  // as the table numbers its fields): one whose name it cannot write, or
  // that another field of the table has too. Its value where the table is
  // selected (the forms), the same through the table's alias, the
  // statement that stores {VALUE} in it, and its name where a FIELDS clause
  // takes an expression; nullptr: the dialect has no such
  // way, and such a field is a note.
  struct FieldsByPosition {
    const char* value;
    const char* read;
    const char* store;
    const char* named;  // in a FIELDS clause, found by its name ({FIELD})
  };
  const FieldsByPosition* by_position;
  // A whole number as the forms print it with its leading zeros ({VALUE}
  // the field, {LENGTH} its places), for a postal code kept as a number;
  // nullptr: the dialect has no short way, and it is printed as any number.
  const char* zero_padded_number;

  // The bytes of a record the engine gives a field, worked out from its
  // type and length as the engine does; nullptr: the length its descriptor
  // states, as the header's record length counts it.
  int (*field_bytes)(const FieldDescriptor& f);

  // The statements that hold the screen's output back and then write it in
  // one piece, around the drawing of the form; nullptr where the engine has
  // none.
  const char* screen_held;
  const char* screen_written;
};

extern const Dialect kDbaseDialect;
extern const Dialect kHarbourDialect;

// The dialects a program can be written in, each with the command-line
// option that asks for it; the first is written when none is asked for.
struct DialectChoice {
  const char* option;  // "harbour" for --harbour; "" for the first
  const Dialect* dialect;
};
extern const DialectChoice kDialectChoices[];  // ends at {nullptr, nullptr}

// The dialect that `--OPTION` asks for; nullptr for none.
const Dialect* dialect_asked_for(std::string_view option);
// The first dialect whose programs can reach a table on a NETIO server, and
// the first whose engine reads text in a code page it is given: never
// nullptr, the table has each.
const Dialect* dialect_with_netio();
const Dialect* dialect_reading_code_pages();

inline const Dialect::Files& files_for(const Dialect& d, TableFormat format) {
  return d.files[static_cast<int>(format)];
}
inline const char* opened_with(const Dialect& d, TableFamily family) {
  return d.opens[static_cast<int>(family)];
}

// The lists of the variables that the routines of `d` read by their bare
// names: its own, its printing's, its memo window's.
std::vector<const char* const*> variables_of(const Dialect& d);

// What a field of type `letter` is to a program of dialect `d`.
const FieldType& field_type(const Dialect& d, char letter);

// Whether field f can be the key of the index in the program of dialect d:
// the prompt, --index and the program ask the same row.
inline bool can_be_index_field(const Dialect& d, const FieldDescriptor& f) {
  return field_type(d, f.type).index_key;
}
// The engine of `d` opens a table with a field of type `letter`.
bool engine_knows_type(const Dialect& d, char letter);

}  // namespace talvenor
