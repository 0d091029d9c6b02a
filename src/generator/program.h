#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// The whole program file in order: 32 sections, or 35 with a memo window
// (_MEMO after _VOUT, MEMO_WINDOW and MEMO_BINARY after EXTN_NAME); 31 or
// 34 separators.
void write_program(const GeneratorContext& ctx);

}  // namespace talvenor
