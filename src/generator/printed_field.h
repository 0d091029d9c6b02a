#pragma once

#include <optional>
#include <string>

#include "records/program_view.h"

namespace talvenor {

// A field as the report and label forms print it: the expression of its
// value, the places the value takes, and what kind of value it is.
struct PrintedField {
  std::string value;  // a report column's contents: the field, or its text
  std::string text;   // the value as a character expression, for a label line
  int width = 0;      // the places of the printed value
  int decimals = 0;   // of a number
  bool character = false;  // the value is text of the table's own
  bool totalled = false;   // a number worth a total
};

// How the engine of the view prints field i; nothing for a field it cannot
// print: a memo, binary data, a type it does not know.
std::optional<PrintedField> printed_field(const ProgramView& view, int i);

}  // namespace talvenor
