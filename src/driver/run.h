#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "console/console.h"
#include "records/program_target.h"

namespace talvenor {

struct RunResult {
  int status = 0;
  // For standard error, once the terminal is restored: a stop's reason, or
  // after a program file was written the compatibility notes and which
  // companion files were written, one a line, with no line break after the
  // last.
  std::string message;
};

// How a run works, as the command line chose.
struct RunOptions {
  ProgramTarget target;
  bool program_only = false;  // no companion files beside the program file
  bool replace = false;       // the new program over one its user changed, unmerged
  std::string index_field;    // the key by number or name; empty: the prompt asks
  std::time_t now = 0;        // the date of the companion files; 0: the clock's
};

// One whole run: greeting and database selection, structure listing, index
// choice, the program file and its companion files, all in `directory`.
// `args` are the operands of this run; only the first counts (without one,
// the name is asked for). A stop ends the run with its own status; any other
// exception is an internal error (status 70, its text in the message), so
// the caller can still restore the terminal.
RunResult run_talvenor(Console& console, const std::vector<std::string>& args,
                       const std::string& directory, const RunOptions& options = {});

// The message and status of an exception nobody expected.
RunResult internal_error(const char* what);

}  // namespace talvenor
