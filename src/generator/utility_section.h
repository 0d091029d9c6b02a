#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// _UTIL, the utility menu, opened by the section separator.
void write_utility_procedure(const GeneratorContext& ctx);

}  // namespace talvenor
