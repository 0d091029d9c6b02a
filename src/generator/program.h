#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// The whole program file, sections 1 to 32 in order.
void write_program(const GeneratorContext& ctx);

}  // namespace talvenor
