#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// The whole program file in order: 32 sections, or 34 with a memo window
// (_MEMO after _VOUT, MEMO_EDIT after EXTN_NAME); 31 or 33 separators.
void write_program(const GeneratorContext& ctx);

}  // namespace talvenor
