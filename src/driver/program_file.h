#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "records/program_view.h"

namespace talvenor {

// How the program file meets one that is there already.
struct ProgramFileOptions {
  // The new program over the user's, without a merge (the user's kept as
  // NAME.BAK all the same).
  bool replace = false;
};

// What became of the program file, for standard error: a line for each
// file kept or merged, and whether the merge left places marked for the
// user to settle (the run then ends with status 1).
struct ProgramFileOutcome {
  std::vector<std::string> lines;
  bool conflicts = false;
};

// Writes the program file in `directory` for the table as `view` sees it and
// announces it on the console. Beside it stays the text Talvenor wrote
// (.NAME.PRG.talvenor); a NAME.PRG that differs from that text was changed
// by its user, and the new program is a three-way merge of the recorded
// text, the user's file and the new text. A NAME.PRG that is not what is
// written now is kept as NAME.BAK first. Each file is replaced only by one
// written whole. Ends the run with status 1 when a file cannot be opened or
// not everything could be written to it, or the merge cannot be made; the
// files not yet replaced are then as they were.
ProgramFileOutcome generate_program_file(Console& console, const std::string& directory,
                                         const ProgramView& view,
                                         const ProgramFileOptions& options = {});

}  // namespace talvenor
