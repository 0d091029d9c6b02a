#pragma once

#include <string>
#include <vector>

#include "console/console.h"

namespace talvenor {

struct RunResult {
  int status = 0;
  // For standard error, once the terminal is restored: a stop's reason, or
  // after a program file was written the compatibility notes, one a line,
  // with no line break after the last.
  std::string message;
};

// One whole run: greeting and database selection, structure listing, index
// choice and the program file, all in `directory`. `args` are the command
// line arguments after the program name; only the first counts.
RunResult run_talvenor(Console& console, const std::vector<std::string>& args,
                       const std::string& directory);

}  // namespace talvenor
