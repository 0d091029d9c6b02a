#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// Sections 19 to 31: the comment block and the twelve procedures that are the
// same for every database, each opened by the section separator. With a
// memo window they are sections 20 to 34: _MEMO stands before them, and
// MEMO_WINDOW and MEMO_BINARY follow EXTN_NAME.
void write_generic_procedures(const GeneratorContext& ctx);

}  // namespace talvenor
