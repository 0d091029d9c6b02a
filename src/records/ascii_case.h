#pragma once

#include <string>
#include <string_view>

namespace talvenor {

// Letter case in ASCII only: names of fields, files, options and code pages
// are compared and folded as DOS and the engines fold them, so a byte above
// 127 is never changed, whatever the locale.
std::string upper_case(std::string_view text);
std::string lower_case(std::string_view text);
bool same_ignoring_case(std::string_view a, std::string_view b);

}  // namespace talvenor
