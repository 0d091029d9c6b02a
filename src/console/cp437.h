#pragma once

#include <string_view>

namespace talvenor {

// The UTF-8 text of the PC character set (code page 437) glyph for a byte.
// Printable ASCII maps to itself; control codes map to their PC symbols, so no
// byte from a file or a name ever reaches a terminal as a control code.
std::string_view cp437_glyph(unsigned char byte);

}  // namespace talvenor
