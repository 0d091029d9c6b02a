#pragma once

#include <string_view>

#include "console/console.h"
#include "records/dialect.h"
#include "records/field_types.h"

namespace talvenor {

// The number an answer gives: leading blanks skipped, an optional sign, then
// the digits up to the first other character; 0 without digits.
int parse_index_answer(std::string_view answer);

// Asks at row `row`, column 20, until the answer names a field that can be
// the index key in the program of `dialect`, and returns its number. When no
// field can be, says so on the next row and ends the run with status 1.
int choose_index_field(Console& console, const FieldTable& fields, int row,
                       const Dialect& dialect = kDbaseDialect);

// The field that `--index ANSWER` names: by its number (digits) or by its
// name in any letter case. Ends the run with status 2, and a message that
// names the fields that can be the key, when no field is named so or the one
// named cannot be the key.
int index_field_named(const FieldTable& fields, std::string_view answer,
                      const Dialect& dialect = kDbaseDialect);

}  // namespace talvenor
