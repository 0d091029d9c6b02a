#pragma once

#include <string>

#include "records/program_view.h"

namespace talvenor {

// NAME.LBL, the label form the utility menu prints, in dBASE III Plus's
// layout (1034 bytes), on dBASE's default label, 3 1/2 by 15/16 inches, one
// across: 35 places by 5 lines, a line between labels. The lines are an
// address where the table has one (name, company, street, town line); else
// the first character fields after the key, one a line, and in a table
// with none the first fields the forms print, each as text. The database
// name is the remark.
std::string label_form(const ProgramView& view);

}  // namespace talvenor
