/*
 * Walks a printf format once and hands its pieces to the sink in order. Each conversion is rebuilt
 * as a small format of its own, with `*` already replaced by its number, and format_one() passes
 * it to snprintf with a single value. Arguments are taken in the order of the format, so each
 * conversion must match the type the caller passed.
 */
#include "console/text_format.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace talvenor {

namespace {

// `directive` is one conversion built by format_pieces from a checked format, with
// the conversion letter matching the type of `value`.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <typename T>
std::string format_one(const std::string& directive, T value) {
  // One formatting where the text fits the buffer, as nearly all do.
  char buffer[128];
  // snprintf returns the full length even when it cuts the text: 127 characters fit beside the
  // closing zero, while 128 need the second pass.
  int n = std::snprintf(buffer, sizeof buffer, directive.c_str(), value);
  if (n <= 0) return {};
  if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(n));
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), directive.c_str(), value);
  out.resize(static_cast<std::size_t>(n));
  return out;
}
#pragma GCC diagnostic pop

}  // namespace

void format_pieces(const char* format, va_list args, const TextPieceSink& sink) {
  va_list ap;
  // Reading goes through a copy, so the caller's `args` is not advanced.
  va_copy(ap, args);
  const char* p = format;
  const char* literal = p;
  // `literal` marks the start of format text not handed on yet; between adjacent conversions, as
  // in "%d%d", there is none and the sink is not called.
  auto flush_literal = [&](const char* end) {
    if (end > literal) sink(std::string_view(literal, static_cast<std::size_t>(end - literal)), true);
  };
  while (*p) {
    if (*p != '%') {
      ++p;
      continue;
    }
    flush_literal(p);
    const char* start = p++;
    if (*p == '%') {
      sink("%", true);
      literal = ++p;
      continue;
    }
    // "%-*d" with a width argument of 5 becomes "%-5d". A negative width brings its own minus
    // sign, which printf reads as the flag for left alignment.
    std::string directive = "%";
    while (*p && std::strchr("-+ #0", *p)) directive += *p++;
    if (*p == '*') {
      directive += std::to_string(va_arg(ap, int));
      ++p;
    }
    while (*p >= '0' && *p <= '9') directive += *p++;
    if (*p == '.') {
      directive += *p++;
      if (*p == '*') {
        directive += std::to_string(va_arg(ap, int));
        ++p;
      }
      while (*p >= '0' && *p <= '9') directive += *p++;
    }
    char length = 0;
    if (*p == 'h' || *p == 'l' || *p == 'z') length = *p++;
    // A format that ends inside a conversion leaves p on the closing zero, so the default case
    // shows the fragment and the loop ends.
    char conversion = *p ? *p++ : '\0';
    std::string text;
    switch (conversion) {
      case 'd':
      case 'i':
        if (length == 'l') text = format_one(directive + "ld", va_arg(ap, long));
        else if (length == 'z') text = format_one(directive + "zd", va_arg(ap, std::ptrdiff_t));
        else text = format_one(directive + "d", va_arg(ap, int));
        break;
      case 'u':
      case 'x':
      case 'X':
        if (length == 'l') text = format_one(directive + "l" + conversion, va_arg(ap, unsigned long));
        else if (length == 'z') text = format_one(directive + "z" + conversion, va_arg(ap, std::size_t));
        else text = format_one(directive + conversion, va_arg(ap, unsigned));
        break;
      case 'c':
        text = format_one(directive + "c", va_arg(ap, int));
        break;
      case 's': {
        const char* s = va_arg(ap, const char*);
        text = format_one(directive + "s", s ? s : "(null)");
        break;
      }
      default:
        // Not a conversion this program uses: shown as it stands.
        sink(std::string_view(start, static_cast<std::size_t>(p - start)), true);
        literal = p;
        // Continues the outer loop, past the sink call for converted text.
        continue;
    }
    sink(text, false);
    literal = p;
  }
  flush_literal(p);
  va_end(ap);
}

}  // namespace talvenor
