#pragma once

#include <string>
#include <vector>

#include "records/program_target.h"

namespace talvenor {

// What the command line asks for.
struct CommandLine {
  enum class Action {
    Run,      // a run, on `operands` (only the first counts)
    Help,     // the usage on standard output, status 0
    Version,  // the version on standard output, status 0
    Misused,  // `message` and the usage on standard error, status 2
  };
  Action action = Action::Run;
  ProgramTarget target;  // --harbour: Harbour's dialect
  std::vector<std::string> operands;
  std::string message;
};

// Reads the options --help, --version and --harbour (or any unambiguous abbreviation of
// them) before the first operand; "--" ends the options, so a name may begin
// with a minus. Options after the first operand are operands too, and are
// ignored as every operand after the first is. Nothing is printed here.
CommandLine parse_command_line(int argc, char* const argv[]);

}  // namespace talvenor
