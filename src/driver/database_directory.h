#pragma once

#include <memory>
#include <string>
#include <vector>

#include "driver/database_file.h"

namespace talvenor {

// The names of the ordinary files in `directory` (regular files, also through
// a link; no names beginning with a dot) ending in ".DBF" in any letter case,
// sorted by name.
std::vector<std::string> list_database_files(const std::string& directory);

// The names of the files in `directory` that are each of `names` in any
// letter case, in the order asked: a name itself where it is there, else the
// first match in sorted order; empty where there is none. The directory is
// read once for all of them.
std::vector<std::string> find_ignoring_case(const std::string& directory,
                                            const std::vector<std::string>& names);

// Opens `file_name` in `directory` for reading. When no file of exactly that
// name exists, the one file whose name matches it ignoring case is opened.
// Only a regular file is opened, and never one outside the directory: an
// empty name, a name holding '/', a directory, FIFO or device give nullptr.
// The name of the file opened goes to `opened_name`, when given.
std::unique_ptr<DatabaseFile> open_database_file(const std::string& directory,
                                                 const std::string& file_name,
                                                 std::string* opened_name = nullptr);

}  // namespace talvenor
