/*
 * Gives the routines' variables the names a table's program writes them by, keeping each as it is
 * unless a field of the table would hide it. A first pass copies the shared list and the dialect's
 * lists in order and notes whether a field clashes with one of them. Only then is the set of taken
 * names built, and a second pass gives the clashing variables numbered names. Both passes compare
 * names in upper case and cut to the same length.
 */
#include "records/program_variables.h"

#include <algorithm>
#include <cstring>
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

// significant() in room of its own, NUL-padded (no name holds a NUL): the
// fields are held against each variable as two words, without strings.
struct SignificantKey {
  // The zero fill matters, as all ten bytes are compared: OK is followed by eight NULs and so
  // differs from OK_1.
  char bytes[kSignificant] = {};
  explicit SignificantKey(std::string_view name) {
    // Must fold and cut as significant() does, or the clash test and the set of taken names would
    // disagree.
    for (std::size_t i = 0; i < name.size() && i < kSignificant; ++i)
      bytes[i] = name[i] >= 'a' && name[i] <= 'z' ? static_cast<char>(name[i] - 'a' + 'A') : name[i];
  }
  bool operator==(const SignificantKey& o) const { return std::memcmp(bytes, o.bytes, kSignificant) == 0; }
};

}  // namespace

std::vector<ProgramVariable> program_variable_names(const std::vector<const char* const*>& dialect_variables,
                                                    const FieldTable& fields,
                                                    const std::vector<std::string>& other_names) {
  std::vector<SignificantKey> field_keys;
  field_keys.reserve(static_cast<std::size_t>(fields.count));
  for (int i = 1; i <= fields.count; ++i) field_keys.emplace_back(fields.field(i).name);
  const auto a_field_has = [&](const std::string& name) {
    return std::find(field_keys.begin(), field_keys.end(), SignificantKey(name)) != field_keys.end();
  };
  std::vector<ProgramVariable> out;
  bool renamed = false;
  std::vector<const char* const*> lists = {kProgramVariables};
  lists.insert(lists.end(), dialect_variables.begin(), dialect_variables.end());
  for (const char* const* list : lists)
    for (const char* const* v = list; *v != nullptr; ++v) {
      out.push_back({*v, *v});
      renamed = renamed || a_field_has(*v);
    }
  // The names taken are only needed where a variable is renamed, as few
  // tables ask.
  if (!renamed) return out;
  std::set<std::string> taken;
  for (int i = 1; i <= fields.count; ++i) taken.insert(significant(fields.field(i).name));
  for (const std::string& name : other_names) taken.insert(significant(name));
  // Variables still to come count too, so a new name cannot land on one of them.
  for (const ProgramVariable& variable : out) taken.insert(significant(variable.name));
  for (ProgramVariable& variable : out) {
    if (!a_field_has(variable.name)) continue;
    for (int n = 1;; ++n) {
      const std::string suffix = "_" + std::to_string(n);
      // The stem is cut so that the number stays within the ten letters compared: MENU_OPTION
      // becomes MENU_OPT_1, and from _10 on keeps seven letters.
      const std::string candidate =
          variable.name.substr(0, std::min(variable.name.size(), kSignificant - suffix.size())) + suffix;
      // The insert both tests the candidate and reserves it for the variables after this one.
      if (taken.insert(significant(candidate)).second) {
        variable.written = candidate;
        break;
      }
    }
  }
  return out;
}

}  // namespace talvenor
