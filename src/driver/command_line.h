#pragma once

#include <string>
#include <vector>

#include "records/program_target.h"

namespace talvenor {

// What the command line asks for.
struct CommandLine {
  enum class Action {
    Run,      // a run for each of `operands` (or one, with the prompt, for none)
    Help,     // the usage on standard output, status 0
    Version,  // the version on standard output, status 0
    Misused,  // `message` and the usage on standard error, status 2
  };
  Action action = Action::Run;
  ProgramTarget target;       // --harbour: Harbour's dialect; --codepage NAME;
                              // --shared; --netio ADDRESS (Harbour's, shared)
  bool program_only = false;  // --program-only: NAME.PRG alone, no companion files
  bool replace = false;       // --replace: the new program over a changed one, unmerged
  std::string index_field;    // --index FIELD: the key by number or name; empty: asked
  std::vector<std::string> operands;
  std::string message;
};

// Reads the options --help (-h), --version, --harbour, --codepage NAME,
// --index FIELD, --program-only, --shared and --netio ADDRESS (or any
// unambiguous abbreviation of the long ones) wherever they stand among the
// names; "--" ends the options, so
// a name may begin with a minus. Nothing is printed here.
CommandLine parse_command_line(int argc, char* const argv[]);

// A name from the command line: the folder it names (".", unless it has a
// directory part) and the database name, with a trailing ".dbf" in any
// letter case dropped.
struct NamedDatabase {
  std::string directory;
  std::string name;
};
NamedDatabase split_database_operand(const std::string& operand);

}  // namespace talvenor
