#pragma once

#include "records/field_table.h"

namespace talvenor {

// What the program does with a field, by its type letter: one row a letter,
// the texts as they stand in the program file. The texts have the slots of
// the field they are written for: {ZEROS} the numeric starting value (whole
// zeros, the point, decimal zeros), {ZERO} the numeric blank value (0, the
// point, decimal zeros), {NUMERIC_PICTURE} the numeric picture and {LENGTH}
// the field length.
struct FieldType {
  char letter;
  const char* name;            // for messages
  const char* declaration;     // after "VAR = " in the declarations; nullptr: no line
  const char* blank;           // after "VAR =   " in _BLNK; nullptr: no line
  const char* picture;         // PICTURE text in _GET and _SAY; nullptr: no PICTURE clause
  bool memo;                   // kept in the memo file: no variable, no transfer
  bool listed_with_decimals;   // the structure listing shows length and decimal count
  bool index_key;              // may be the key of the index
  bool known_to_dbase;         // a type letter of dBASE III Plus itself
};

// The row of `letter`; letters without a row of their own share one, which
// has no texts: the dialect says what such a field gets.
const FieldType& field_type(char letter);

inline const FieldType& field_type(const FieldDescriptor& f) { return field_type(f.type); }

// Visual FoxPro's bookkeeping field, which some engines keep from programs.
bool is_null_flags(const FieldDescriptor& f);

// The index key may be any field but a memo, date or logical one.
inline bool can_be_index_field(const FieldDescriptor& f) { return field_type(f).index_key; }

}  // namespace talvenor
