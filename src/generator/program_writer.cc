/*
 * Formats printf-style text on the stack, or in a string sized to fit when it is longer, and
 * passes it to the sink.
 */
#include "generator/program_writer.h"

#include <cstdarg>
#include <cstdio>

namespace talvenor {

void ProgramWriter::emit(const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  // The first pass uses up args, so a second needs this copy.
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) {
    va_end(again);
    return;
  }
  // n leaves out the terminating null: 511 characters fit, 512 do not.
  if (static_cast<std::size_t>(n) < sizeof small) {
    sink_.write(std::string_view(small, static_cast<std::size_t>(n)));
  } else {
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, again);
    big.resize(static_cast<std::size_t>(n));
    sink_.write(big);
  }
  va_end(again);
}

}  // namespace talvenor
