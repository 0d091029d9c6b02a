#pragma once

#include <functional>
#include <string_view>

#include "generator/generator_context.h"

namespace talvenor {

// The slot `name` that writes `line(i)` for every field of the form. A form
// of more than 40 fields has two pages: the lines of each page then stand
// in their own branch of an IF on {P}_PAGE, one tab further in.
Slot lines_of_each_page(const GeneratorContext& ctx, std::string_view name,
                        std::function<void(int)> line);

}  // namespace talvenor
