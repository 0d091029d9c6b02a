#pragma once

#include <cstdarg>
#include <functional>
#include <string_view>

namespace talvenor {

// Receives the pieces of one formatted write in order: text of the format
// string itself (`controls` true: its line breaks and tabs move the cursor)
// and the text of each conversion (`controls` false: shown as characters).
using TextPieceSink = std::function<void(std::string_view text, bool controls)>;

// printf-style formatting that keeps the format's own text apart from the
// text of its arguments, so that a line feed inside a field name or a file
// name is shown as a character and never breaks the screen layout.
// Conversions: d i u x X c s % with flags, width, precision and the length
// modifiers h, l, z.
void format_pieces(const char* format, va_list args, const TextPieceSink& sink);

}  // namespace talvenor
