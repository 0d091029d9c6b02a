#pragma once

#include <string>

#include "records/field_table.h"
#include "records/program_target.h"

namespace talvenor {

// What the program does with a field, by its type letter: one row a letter,
// the texts as they stand in the program file. In the texts, {zeros} is the
// numeric starting value (whole zeros, the point, decimal zeros), {zero} the
// numeric blank value (0, the point, decimal zeros), {numeric_picture} the
// numeric picture and {length} the field length left-justified in two places.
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

// The row of `letter`; letters without a row of their own share one.
const FieldType& field_type(char letter);

inline const FieldType& field_type(const FieldDescriptor& f) { return field_type(f.type); }

// Visual FoxPro's _NullFlags field, which Harbour keeps from programs.
bool hidden_from_harbour(const FieldDescriptor& f);

// Harbour stores no value at all, 0 included, in a numeric field with fewer
// places than its decimals and two; dBASE III Plus makes no such field.
bool storable_in_harbour(const FieldDescriptor& f);

// The index key may be any field but a memo, date or logical one.
inline bool can_be_index_field(const FieldDescriptor& f) { return field_type(f).index_key; }

// `text` from the table with its placeholders filled in for field `f`.
std::string field_text(const char* text, const FieldDescriptor& f, Dialect dialect);

}  // namespace talvenor
