#include "console/text_format.h"

#include <climits>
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

// The conversions the program's screens are written with (%d, %s, %c, with
// '-', '0', a width and a string's precision) are laid out here, without
// printf: the field list alone has some 250 of them. Anything else goes to
// snprintf.
struct Directive {
  bool left = false;
  bool zeros = false;
  bool other_flags = false;  // '+', ' ' or '#'
  int width = 0;
  int precision = -1;  // none
};

// `body` as the width asks: as it stands where it is as wide, else in
// `room`, padded with blanks on the side the flags say, or with zeros after
// the sign of a number.
std::string_view padded(const Directive& d, std::string_view body, bool number, std::string& room) {
  const std::size_t width = d.width > 0 ? static_cast<std::size_t>(d.width) : 0;
  if (body.size() >= width) return body;
  const std::size_t fill = width - body.size();
  if (d.left) {
    room.assign(body).append(fill, ' ');
  } else if (number && d.zeros) {
    const std::size_t sign = !body.empty() && body[0] == '-' ? 1 : 0;
    room.assign(body.substr(0, sign)).append(fill, '0').append(body.substr(sign));
  } else {
    room.assign(fill, ' ').append(body);
  }
  return room;
}

std::string_view decimal(const Directive& d, int value, std::string& room) {
  char digits[16];
  char* end = digits + sizeof digits;
  char* p = end;
  // Counted in unsigned, so that INT_MIN has its digits too.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  const std::string_view body(p, static_cast<std::size_t>(end - p));
  const std::string_view out = padded(d, body, true, room);
  // Digits that need no padding are copied out of this frame all the same.
  return out.data() == body.data() ? std::string_view(room.assign(body)) : out;
}

// The printf directive of a conversion's flags, width and precision as the
// format wrote them, each * replaced by the value it took.
std::string printf_directive(std::string_view written, int star_width, int star_precision) {
  std::string directive = "%";
  bool width_done = false;
  for (char c : written) {
    if (c == '.') width_done = true;
    if (c != '*') directive += c;
    else directive += std::to_string(width_done ? star_precision : star_width);
  }
  return directive;
}

}  // namespace

void format_pieces(const char* format, va_list args, const TextPieceSink& sink) {
  va_list ap;
  va_copy(ap, args);
  const char* p = format;
  const char* literal = p;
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
    const char* layout = p;  // the flags, width and precision as written
    Directive d;
    int star_width = 0;
    int star_precision = 0;
    for (;; ++p) {
      if (*p == '-') d.left = true;
      else if (*p == '0') d.zeros = true;
      else if (*p == '+' || *p == ' ' || *p == '#') d.other_flags = true;
      else break;
    }
    if (*p == '*') {
      star_width = va_arg(ap, int);
      if (star_width < 0) d.left = true;
      d.width = star_width == INT_MIN ? INT_MAX : star_width < 0 ? -star_width : star_width;
      ++p;
    }
    for (; *p >= '0' && *p <= '9'; ++p)
      d.width = d.width > INT_MAX / 10 - 1 ? INT_MAX : d.width * 10 + (*p - '0');
    if (*p == '.') {
      ++p;
      d.precision = 0;
      if (*p == '*') {
        star_precision = va_arg(ap, int);
        d.precision = star_precision < 0 ? -1 : star_precision;
        ++p;
      }
      for (; *p >= '0' && *p <= '9'; ++p)
        d.precision = d.precision > INT_MAX / 10 - 1 ? INT_MAX : d.precision * 10 + (*p - '0');
    }
    const std::string_view layout_text(layout, static_cast<std::size_t>(p - layout));
    const auto directive = [&] { return printf_directive(layout_text, star_width, star_precision); };
    char length = 0;
    if (*p == 'h' || *p == 'l' || *p == 'z') length = *p++;
    char conversion = *p ? *p++ : '\0';
    // Widths beyond a screen's are left to snprintf, as are the flags and
    // the modifiers the screens do not use.
    const bool plain = length == 0 && !d.other_flags && d.width <= 1024;
    std::string room;
    std::string_view text;
    switch (conversion) {
      case 'd':
      case 'i':
        if (plain && d.precision < 0) text = decimal(d, va_arg(ap, int), room);
        else if (length == 'l') text = room = format_one(directive() + "ld", va_arg(ap, long));
        else if (length == 'z') text = room = format_one(directive() + "zd", va_arg(ap, std::ptrdiff_t));
        else text = room = format_one(directive() + "d", va_arg(ap, int));
        break;
      case 'u':
      case 'x':
      case 'X':
        if (length == 'l') text = room = format_one(directive() + "l" + conversion, va_arg(ap, unsigned long));
        else if (length == 'z') text = room = format_one(directive() + "z" + conversion, va_arg(ap, std::size_t));
        else text = room = format_one(directive() + conversion, va_arg(ap, unsigned));
        break;
      case 'c':
        if (plain && !d.zeros && d.precision < 0) {
          const char c = static_cast<char>(static_cast<unsigned char>(va_arg(ap, int)));
          text = padded(d, std::string_view(&c, 1), false, room);
          if (text.data() == &c) text = room.assign(1, c);  // c does not outlive this block
        } else {
          text = room = format_one(directive() + "c", va_arg(ap, int));
        }
        break;
      case 's': {
        const char* s = va_arg(ap, const char*);
        if (s == nullptr) s = "(null)";
        if (plain && !d.zeros) {
          const std::size_t size = d.precision < 0 ? std::strlen(s)
                                                   : strnlen(s, static_cast<std::size_t>(d.precision));
          text = padded(d, std::string_view(s, size), false, room);
        } else {
          text = room = format_one(directive() + "s", s);
        }
        break;
      }
      default:
        // Not a conversion this program uses: shown as it stands.
        sink(std::string_view(start, static_cast<std::size_t>(p - start)), true);
        literal = p;
        continue;
    }
    sink(text, false);
    literal = p;
  }
  flush_literal(p);
  va_end(ap);
}

}  // namespace talvenor
