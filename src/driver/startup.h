#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "driver/database_file.h"
#include "records/database_names.h"

namespace talvenor {

struct DatabaseSelection {
  DatabaseNames names;
  std::unique_ptr<DatabaseFile> file;  // open for reading, at its first byte
  std::string found_name;              // the file's name as it is on disk
};

// Clears the screen, greets the user, takes the database name from the first
// argument or, without one, from the prompt under the list of the directory's
// database files, and opens the database file. Ends the run with status 1
// when the name is too long or the file is not available.
DatabaseSelection select_database(Console& console, const std::vector<std::string>& args,
                                  const std::string& directory);

}  // namespace talvenor
