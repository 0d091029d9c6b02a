/*
 * Settles which field is the index key, from a given answer or by asking on the console. Both ways
 * read numbers with parse_index_answer and accept only 1 to fields.count, and only a field that
 * can_be_index_field allows. A refused answer ends the run in index_field_named, while
 * choose_index_field asks again.
 */
#include "driver/index_prompt.h"

#include <string>

#include "console/exit_status.h"
#include "console/line_editor.h"
#include "console/program_stop.h"
#include "records/ascii_case.h"

namespace talvenor {

// Reads leading spaces, one sign and digits, and ignores whatever follows: " 12x" gives 12. With
// no digits the result is 0, which callers reject as they do negatives, since fields count from 1.
int parse_index_answer(std::string_view answer) {
  std::size_t i = 0;
  while (i < answer.size() && answer[i] == ' ') ++i;
  bool negative = false;
  if (i < answer.size() && (answer[i] == '+' || answer[i] == '-')) negative = answer[i++] == '-';
  long value = 0;
  for (; i < answer.size() && answer[i] >= '0' && answer[i] <= '9'; ++i) {
    // The cap below bounds this step at 10000009, so a long run of digits cannot overflow.
    value = value * 10 + (answer[i] - '0');
    if (value > 1000000) value = 1000000;  // far beyond any field number
  }
  return static_cast<int>(negative ? -value : value);
}

namespace {

std::string fields_that_can_be_the_key(const FieldTable& fields, const Dialect& dialect) {
  std::string list;
  for (int i = 1; i <= fields.count; ++i)
    if (can_be_index_field(dialect, fields.field(i)))
      list += (list.empty() ? "" : ", ") + std::to_string(i) + " " + fields.field(i).name;
  return list.empty() ? "no field can be the key" : "the key can be " + list;
}

}  // namespace

int index_field_named(const FieldTable& fields, std::string_view answer, const Dialect& dialect) {
  const std::string given = "talvenor: --index " + std::string(answer) + ": ";
  int number = 0;
  // Only an answer made wholly of digits is a number; "+3" or an empty one is looked up as a name.
  const bool digits = !answer.empty() && answer.find_first_not_of("0123456789") == std::string_view::npos;
  if (digits) {
    number = parse_index_answer(answer);
    if (number < 1 || number > fields.count) number = 0;
  } else {
    // Stops at the first match, so of two fields with the same name the earlier is taken.
    for (int i = 1; i <= fields.count && number == 0; ++i)
      if (same_ignoring_case(fields.field(i).name, answer)) number = i;
  }
  if (number == 0)
    throw ProgramStop{kExitUsage, given + "no field of that " + (digits ? "number" : "name") + "; " +
                                      fields_that_can_be_the_key(fields, dialect)};
  const FieldDescriptor& f = fields.field(number);
  if (!can_be_index_field(dialect, f))
    throw ProgramStop{kExitUsage, given + f.name + " is a " + field_type(dialect, f.type).name +
                                      " field, which cannot be the key; " +
                                      fields_that_can_be_the_key(fields, dialect)};
  return number;
}

int choose_index_field(Console& console, const FieldTable& fields, int row, const Dialect& dialect) {
  bool any = false;
  for (int i = 1; i <= fields.count; ++i) any = any || can_be_index_field(dialect, fields.field(i));

  for (;;) {
    console.set_cursor(row, 20);
    console.print("Select Index Field 1 thru %d ", fields.count);
    if (!any) {
      // No answer could ever be accepted: say why instead of asking for ever.
      console.set_cursor(row + 1, 20);
      console.print("No field can be the index key: no program can be made");
      throw ProgramStop{kExitFailure, {}};
    }
    // Each round starts again from "01", so a refused answer is not kept and accepting the default
    // unchanged picks field 1, if it can be the key.
    std::string answer = "01";
    edit_field(console, answer);
    int k = parse_index_answer(answer);
    if (k >= 1 && k <= fields.count && can_be_index_field(dialect, fields.field(k))) return k;
  }
}

}  // namespace talvenor
