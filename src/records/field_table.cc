#include "records/field_table.h"

namespace talvenor {

// dBASE III Plus keeps the first 10 characters of a memory variable's name:
// a name that "NAME_i" would make longer is made from the database name cut
// short enough that the underscore and the number still fit in 10. Names of
// numbers of the same length differ in the number; a 2-digit name has a
// digit where a 1-digit name has its underscore.
std::string memvar_name(const std::string& database_name, int field_number) {
  const std::string number = std::to_string(field_number);
  std::string stem = database_name;
  if (stem.size() + 1 + number.size() > kMaxMemvarName)
    stem.resize(kMaxMemvarName - 1 - number.size());
  return stem + "_" + number;
}

std::vector<std::string> make_memvar_names(const std::string& database_name, int field_count) {
  std::vector<std::string> names;
  for (int i = 1; i <= field_count; ++i) names.push_back(memvar_name(database_name, i));
  return names;
}

}  // namespace talvenor
