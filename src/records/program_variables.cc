#include "records/program_variables.h"

#include <set>
#include <string_view>

#include "records/ascii_case.h"

namespace talvenor {

const char* const kProgramVariables[] = {
    "OK",          "MAIN_SEL",  "MENU_OPTION", "MENU_SEL",  "MENU_LOCAL", "MESSAGE", "CON_MESSAGE",
    "STR_DUMMY",   "UT_NAME",   "ORG_RECORD",  "M_COMMAND", "REPORT_FRM", "LABEL_LBL", nullptr,
};

namespace {

constexpr std::size_t kSignificant = 10;

std::string significant(std::string_view name) {
  return upper_case(name.substr(0, std::min(name.size(), kSignificant)));
}

}  // namespace

std::vector<ProgramVariable> program_variable_names(const std::vector<const char* const*>& dialect_variables,
                                                    const FieldTable& fields,
                                                    const std::vector<std::string>& other_names) {
  std::set<std::string> field_names;
  for (int i = 1; i <= fields.count; ++i) field_names.insert(significant(fields.field(i).name));
  std::set<std::string> taken(field_names);
  for (const std::string& name : other_names) taken.insert(significant(name));
  std::vector<ProgramVariable> out;
  std::vector<const char* const*> lists = {kProgramVariables};
  lists.insert(lists.end(), dialect_variables.begin(), dialect_variables.end());
  for (const char* const* list : lists)
    for (const char* const* v = list; *v != nullptr; ++v) {
      out.push_back({*v, *v});
      taken.insert(significant(*v));
    }
  for (ProgramVariable& variable : out) {
    if (field_names.count(significant(variable.name)) == 0) continue;
    for (int n = 1;; ++n) {
      const std::string suffix = "_" + std::to_string(n);
      const std::string candidate =
          variable.name.substr(0, std::min(variable.name.size(), kSignificant - suffix.size())) + suffix;
      if (taken.insert(significant(candidate)).second) {
        variable.written = candidate;
        break;
      }
    }
  }
  return out;
}

}  // namespace talvenor
