#pragma once

#include <string>
#include <vector>

#include "console/console.h"

namespace talvenor {

struct RunResult {
  int status = 0;
  std::string message;  // for standard error, once the terminal is restored
};

// One whole run: greeting and database selection, structure listing, index
// choice and the program file, all in `directory`. `args` are the command
// line arguments after the program name; only the first counts.
RunResult run_talvenor(Console& console, const std::vector<std::string>& args,
                       const std::string& directory);

}  // namespace talvenor
