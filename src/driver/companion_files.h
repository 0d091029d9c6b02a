#pragma once

#include <functional>
#include <string>
#include <vector>

#include "generator/structure_template.h"
#include "records/program_view.h"

namespace talvenor {

// The files the program's menus use beside the program file, named as the
// program asks for them: the report form NAME.FRM, the label form NAME.LBL
// and the structure-extended template TALVENOR.DBF (dated `today()`, asked
// only when it is written). Each is written only where no file of its name
// is; an existing one is kept as it is, and its bytes are never made.
// Returns the lines for standard error that say which were written and
// which kept; ends the run with status 1 when one cannot be written.
std::vector<std::string> write_companion_files(const ProgramView& view, const std::string& directory,
                                               const std::function<DbfDate()>& today);

}  // namespace talvenor
