#pragma once

#include <cstddef>

#include "records/table_version.h"

namespace talvenor {

// One language the program file is written in, as a row of plain fields:
// everything that differs between dBASE III Plus and Harbour's dialect of it
// is a field here, and the writers and the notes read the fields; none of
// them asks which dialect it is. A new difference is a new field with its
// value in each row; a new dialect is a new row.
//
// The texts are program text as it stands in the file, with the program's
// slots ({P} the procedure prefix, {N} the database name, {CASE} the letter
// case of the file names).
struct Dialect {
  const char* engine;  // what runs the program, as the notes name it

  // The files of the program for a table of one format, and the lines that
  // choose the engine's driver for it, after the settings.
  struct Files {
    const char* index_extension;
    const char* memo_extension;
    const char* driver_lines;
  };
  Files files[2];  // by TableFormat: dBASE III's own, FoxPro's
  // How the engine opens each family of table (TableFamily): nullptr when it
  // cannot, "" as its own, else the name of the driver it opens it with.
  const char* opens[3];

  // Section 2 begins with this: the start of the program.
  const char* program_start;
  // The dialect's own settings, after the common ones.
  const char* settings;
  // The procedure that goes to the last record.
  const char* last_procedure;
  // Procedure prefixes that would meet the names of the engine's own
  // library; such a prefix gets a T in front. nullptr ends the list.
  const char* reserved_prefixes[5];
  bool reserves_underscore_prefix;  // and so does any prefix that begins with _

  // Numbers: whether a numeric literal and a numeric picture end in a point
  // when the field has no decimals ("00000." and "@B99999."), and the
  // picture functions a numeric GET takes before its template.
  bool point_without_decimals;
  const char* numeric_picture_functions;

  // Memo fields: false, the form GETs them through the database; true, the
  // form shows a memo's first line and the Memo menu entry edits it in a
  // window.
  bool memo_window;

  // A field of a type letter the type table does not know: its declaration
  // (after "VAR = ") and its blank value in _BLNK, taken from the record past
  // the last; nullptr: no line.
  const char* other_type_declaration;
  const char* other_type_blank;
  // Whether the engine knows only dBASE III Plus's own type letters.
  bool knows_only_dbase_types;

  // What the engine stores and reads.
  std::size_t field_name_length;   // the characters of a field's name it reads
  bool hides_null_flags;           // Visual FoxPro's _NullFlags is kept from programs
  bool stores_any_numeric_width;   // false: no value in N(L,D) with L < D + 2
  std::size_t longest_file_name;   // before the point; 0: no limit
  bool file_names_keep_case;       // files are asked for in one letter case

  // A field name it can use: a letter (or, where it may, an underscore),
  // then letters, digits and underscores, in ASCII; and what a name it
  // cannot use does to the program.
  bool name_may_begin_with_underscore;
  const char* unusable_name_rule;
  const char* unusable_name_result;
};

extern const Dialect kDbaseDialect;
extern const Dialect kHarbourDialect;

inline const Dialect::Files& files_for(const Dialect& d, TableFormat format) {
  return d.files[static_cast<int>(format)];
}
inline const char* opened_with(const Dialect& d, TableFamily family) {
  return d.opens[static_cast<int>(family)];
}

}  // namespace talvenor
