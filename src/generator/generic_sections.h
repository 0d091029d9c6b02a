#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// The comment block and the twelve procedures that are the same for every
// database (TOP to EXTN_NAME), each opened by the section separator; with a
// memo window, MEMO_WINDOW and MEMO_BINARY after EXTN_NAME; then the
// dialect's support routines and SPARE.
void write_generic_procedures(const GeneratorContext& ctx);

}  // namespace talvenor
