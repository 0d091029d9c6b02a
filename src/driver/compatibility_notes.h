#pragma once

#include <string>
#include <vector>

#include "records/program_view.h"

namespace talvenor {

// What keeps the program file's engine from using the table as the program
// expects, one line each, for standard error after a run that wrote the
// program: a table the engine opens only with a
// driver of its own, or cannot open; memos in a file other than the one the
// program looks for; a name too long for the engine's file names; the
// fields left out of the program; each field of a type the engine does not
// know; each field with a name the engine cannot use; the code page an
// engine that reads code pages reads the text in, where the header names
// none it has. Bytes outside
// printable ASCII in a name are shown as \xHH. No line ends with a line break.
std::vector<std::string> compatibility_notes(const ProgramView& view);

}  // namespace talvenor
