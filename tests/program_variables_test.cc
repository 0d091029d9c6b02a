#include "records/program_variables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::make_fields;

std::string written_as(const std::vector<ProgramVariable>& variables, const std::string& name) {
  for (const ProgramVariable& v : variables)
    if (v.name == name) return v.written;
  return "(none)";
}

// A variable keeps its name unless a field has it (in any letter case, in
// its first ten letters); then it takes one that no field, no other
// variable and none of the table's own names has.
TEST(ProgramVariables, ANameNoFieldHasBesideAFieldOfTheirs) {
  const char* const harbour_own[] = {"ERR_TEXT", nullptr};
  struct Case {
    FieldTable fields;
    std::vector<std::string> own_names;
    const char* variable;
    const char* written;
  };
  const Case cases[] = {
      {make_fields({{"NAME", 'C', 10, 0}}), {}, "OK", "OK"},
      {make_fields({{"ok", 'L', 1, 0}}), {}, "OK", "OK_1"},
      {make_fields({{"OK", 'L', 1, 0}, {"OK_1", 'C', 4, 0}}), {}, "OK", "OK_2"},
      {make_fields({{"OK", 'L', 1, 0}}), {"OK_1"}, "OK", "OK_2"},
      {make_fields({{"MENU_OPTIO", 'C', 10, 0}}), {}, "MENU_OPTION", "MENU_OPT_1"},
      {make_fields({{"STR_DUMMY", 'N', 4, 0}}), {}, "STR_DUMMY", "STR_DUMM_1"},
      {make_fields({{"ERR_TEXT", 'C', 40, 0}}), {}, "ERR_TEXT", "ERR_TEXT_1"},
      {make_fields({{"MESSAGE", 'C', 10, 0}}), {}, "CON_MESSAGE", "CON_MESSAGE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable);
    EXPECT_EQ(written_as(program_variable_names({harbour_own}, c.fields, c.own_names),
                         c.variable),
              c.written);
  }
}

}  // namespace
}  // namespace talvenor
