#pragma once

#include <string>

namespace talvenor {

// Ends the run: thrown where the program stops and caught by the entry, which
// restores the terminal, shows `message` (if any) on standard error and
// returns `status` from main.
struct ProgramStop {
  int status = 0;
  std::string message;
};

}  // namespace talvenor
