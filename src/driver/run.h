#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "records/program_target.h"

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
// line's operands; only the first counts. A stop ends the run with its own
// status; any other exception is an internal error (status 70, its text in
// the message), so the caller can still restore the terminal.
RunResult run_talvenor(Console& console, const std::vector<std::string>& args,
                       const std::string& directory, const ProgramTarget& target = {});

// The message and status of an exception nobody expected.
RunResult internal_error(const char* what);

}  // namespace talvenor
