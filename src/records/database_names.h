#pragma once

#include <string>
#include <string_view>

namespace talvenor {

// The names every later step works with, derived from the database name.
struct DatabaseNames {
  std::string database;       // upper case, cut at the first blank
  std::string database_file;  // database + ".DBF"
  std::string program_file;   // database + ".PRG"
  std::string prefix;         // the first four characters of database
};

// The longest database name taken from the command line.
constexpr std::size_t kMaxDatabaseName = 11;

// Cuts the raw name at a blank among its first nine characters and turns a-z
// into A-Z; every other byte stays as it is.
std::string normalise_database_name(std::string_view raw);

DatabaseNames derive_names(const std::string& database_name);

}  // namespace talvenor
