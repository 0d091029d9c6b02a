#pragma once

#include <string>

#include "console/console.h"
#include "records/program_view.h"

namespace talvenor {

// Writes the program file in `directory` for the table as `view` sees it and
// announces it on the console. The previous program file is replaced only by
// one written whole. Ends the run with status 1 when the file cannot be
// opened or not everything could be written to it; the previous file is then
// as it was.
void generate_program_file(Console& console, const std::string& directory,
                           const ProgramView& view);

}  // namespace talvenor
