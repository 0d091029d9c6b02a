#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// Section 13, opened by the section separator: _UTIL.
void write_utility_procedure(const GeneratorContext& ctx);

}  // namespace talvenor
