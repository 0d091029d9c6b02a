#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/dialect.h"
#include "records/field_table.h"

namespace talvenor {

// A program names a field as it names a variable: a letter (where the
// engine allows it, an underscore), then letters, digits and underscores,
// in ASCII.
bool usable_field_name(const Dialect& dialect, std::string_view name);

// The number of the first field before field i that has its name, as the
// engine compares names (letter case aside); 0 when none before it has.
int earlier_field_of_that_name(const FieldTable& fields, int i);
// Whether another field, before or after it, has field i's name.
bool shares_its_name(const FieldTable& fields, int i);
// The same for every field at once: [i - 1] is the number of the first
// field that has field i's name (i itself where none before it has).
std::vector<int> first_fields_of_their_names(const FieldTable& fields);

// A name as the program's text shows it inside quotes: a byte that would end
// the string or the line, or make the engine expand a macro there ("
// & and control codes), becomes ?. A usable name stays as it is.
std::string name_in_quotes(std::string_view name);
// Whether the name stands in quotes as it is.
bool quotes_hold_name(std::string_view name);

}  // namespace talvenor
