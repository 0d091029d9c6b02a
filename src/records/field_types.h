#pragma once

#include "records/field_table.h"

namespace talvenor {

// How a report or a label form prints a field's value.
enum class FieldPrint {
  kNone,       // it does not: a memo, bytes, a letter no engine knows
  kCharacter,  // text as stored
  kNumber,     // digits as stored, in the field's length
  kDate,
  kLogical,
  kInteger,    // a binary integer of the field's length in bytes, over 10^decimals
  kDouble,     // a binary floating-point number
  kDateTime,   // a date and a time, as the type's row prints it (FieldType::printed)
};

// What the program may do with a field's value.
enum class FieldAccess {
  kEdited,  // read into its variable, offered in the form, written back
  kShown,   // read and shown, never offered nor written (the engine cannot
            // write it back as it was, or keeps it itself)
  kUnread,  // bytes, not text: neither read nor written, the form says so
};

// What the program does with a field, by its type letter: one row a letter,
// the texts as they stand in the program file. The texts have the slots of
// the field they are written for ({VAR}, {FIELD}, {LENGTH}, {N}, ...) and
// {ZEROS} the numeric starting value (whole zeros, the point, decimal
// zeros), {ZERO} the numeric blank value (0, the point, decimal zeros),
// {NUMERIC_PICTURE} the numeric picture, {NUMERIC_VALID} the dialect's check
// that a number fits its field.
struct FieldType {
  char letter;
  const char* name;            // for messages
  const char* declaration;     // after "VAR = " in the declarations; nullptr: no line
  const char* blank;           // after "VAR =   " in _BLNK; nullptr: no line
  const char* picture;         // PICTURE text in _GET and _SAY; nullptr: no PICTURE clause
  const char* valid;           // after the GET: the check of what was typed; nullptr: none
  const char* read;            // what _VIN gives the variable; nullptr: {N}->{FIELD}
  const char* write;           // what _VOUT writes; nullptr: {VAR}
  bool blank_past_the_last;    // the blank value is the field of the record past the last
  FieldAccess access;
  bool memo;                   // kept in the memo file: no variable, no transfer
  bool listed_with_decimals;   // the structure listing shows length and decimal count
  bool index_key;              // may be the key of the index
  FieldPrint print;            // how the report and label forms print it
  bool totalled;               // a number the report totals
  // What the forms print of it ({VALUE} the field), where a column's
  // picture cannot show it; nullptr: the field itself.
  const char* printed = nullptr;
};

// The row of `letter` that every dialect shares, nullptr when there is none.
const FieldType* find_field_type(char letter);

// The row of `letter`; letters without a row of their own share one, which
// has no texts. A dialect has rows of its own too (records/dialect.h).
const FieldType& field_type(char letter);

inline const FieldType& field_type(const FieldDescriptor& f) { return field_type(f.type); }

// Visual FoxPro's bookkeeping field, which some engines keep from programs.
bool is_null_flags(const FieldDescriptor& f);

// The index key may be any field but a memo, date or logical one, or one
// that holds bytes in the memo file.
inline bool can_be_index_field(const FieldDescriptor& f) { return field_type(f).index_key; }

}  // namespace talvenor
