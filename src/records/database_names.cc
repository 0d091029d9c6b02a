#include "records/database_names.h"

namespace talvenor {

std::string normalise_database_name(std::string_view raw) {
  std::size_t blank = raw.substr(0, 9).find(' ');
  if (blank != std::string_view::npos) raw = raw.substr(0, blank);
  std::string name(raw);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

DatabaseNames derive_names(const std::string& database_name) {
  return {database_name, database_name + ".DBF", database_name + ".PRG",
          database_name.substr(0, 4)};
}

}  // namespace talvenor
