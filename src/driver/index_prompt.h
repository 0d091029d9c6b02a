#pragma once

#include <string_view>

#include "console/console.h"
#include "records/field_types.h"

namespace talvenor {

// The number an answer gives: leading blanks skipped, an optional sign, then
// the digits up to the first other character; 0 without digits.
int parse_index_answer(std::string_view answer);

// Asks at row `row`, column 20, until the answer names a field that can be
// the index key, and returns its number. When no field can be, says so on the
// next row and ends the run with status 1.
int choose_index_field(Console& console, const FieldTable& fields, int row);

}  // namespace talvenor
