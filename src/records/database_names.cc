/*
 * Builds file names and a prefix from a cleaned name; derive_names itself neither cuts nor
 * upper-cases.
 */
#include "records/database_names.h"

#include "records/ascii_case.h"

namespace talvenor {

std::string normalise_database_name(std::string_view raw) {
  // A leading blank gives an empty name; one at index 9 or later stays.
  std::size_t blank = raw.substr(0, 9).find(' ');
  if (blank != std::string_view::npos) raw = raw.substr(0, blank);
  return upper_case(raw);
}

DatabaseNames derive_names(const std::string& database_name) {
  return {database_name, database_name + ".DBF", database_name + ".PRG",
          database_name.substr(0, 4)};
}

}  // namespace talvenor
