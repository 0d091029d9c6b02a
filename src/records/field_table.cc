#include "records/field_table.h"

namespace talvenor {

std::vector<std::string> make_memvar_names(const std::string& database_name, int field_count) {
  std::vector<std::string> names;
  for (int i = 1; i <= field_count; ++i) names.push_back(database_name + "_" + std::to_string(i));
  return names;
}

}  // namespace talvenor
