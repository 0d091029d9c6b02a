#include "console/text_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvenor {
namespace {

// The pieces of one write, each marked 'F' (format text) or 'A' (argument).
std::string pieces(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string pieces(const char* format, ...) {
  std::string out;
  va_list args;
  va_start(args, format);
  format_pieces(format, args, [&](std::string_view text, bool controls) {
    out += controls ? "F[" : "A[";
    out.append(text);
    out += "]";
  });
  va_end(args);
  return out;
}

TEST(TextFormat, KeepsFormatTextApartFromTheTextOfEachConversion) {
  EXPECT_EQ(pieces(" # %d => |", 12), "F[ # ]A[12]F[ => |]");
  EXPECT_EQ(pieces("%-11s %-4c %3d %3d", "NAME", 'N', 10, 2),
            "A[NAME       ]F[ ]A[N   ]F[ ]A[ 10]F[ ]A[  2]");
  EXPECT_EQ(pieces("\n\t%s\n", "a\nb"), "F[\n\t]A[a\nb]F[\n]");
  // An escaped percent sign arrives as a format piece of its own, separate from the 100 before it.
  EXPECT_EQ(pieces("100%% %u %lu %zu %x", 7u, 8ul, static_cast<std::size_t>(9), 255u),
            "F[100]F[%]F[ ]A[7]F[ ]A[8]F[ ]A[9]F[ ]A[ff]");
  EXPECT_EQ(pieces("%*d|%.2s|%5.1s", 4, 3, "abc", "xyz"), "A[   3]F[|]A[ab]F[|]A[    x]");
  // The NUL argument is kept and padded to four characters; the explicit length 11 stops the
  // expected string from ending at it.
  EXPECT_EQ(pieces("%-4c|", 0), std::string("A[\0   ]F[|]", 11));
}

// The conversions the screens use are laid out without printf: each as
// printf lays it out.
TEST(TextFormat, LaysOutNumbersTextAndCharactersAsPrintfDoes) {
  EXPECT_EQ(pieces("%d|%d|%3d|%3d|", 0, -7, 5, 1234), "A[0]F[|]A[-7]F[|]A[  5]F[|]A[1234]F[|]");
  EXPECT_EQ(pieces("%-5d|%05d|%i", 42, -42, 2147483647), "A[42   ]F[|]A[-0042]F[|]A[2147483647]");
  EXPECT_EQ(pieces("%d|%12d", -2147483647 - 1, -2147483647 - 1), "A[-2147483648]F[|]A[ -2147483648]");
  EXPECT_EQ(pieces("%*d|%-*d|", -4, 1, 3, 2), "A[1   ]F[|]A[2  ]F[|]");
  EXPECT_EQ(pieces("%-11s|%11s|%.3s|%-6.2s|%.*s|", "FIELD01", "FIELD01", "FIELD01", "FIELD01", -1, "ab"),
            "A[FIELD01    ]F[|]A[    FIELD01]F[|]A[FIE]F[|]A[FI    ]F[|]A[ab]F[|]");
  EXPECT_EQ(pieces("%c|%3c|%-3c|%*c|", 'N', 'C', 'D', -2, 'L'), "A[N]F[|]A[  C]F[|]A[D  ]F[|]A[L ]F[|]");
  EXPECT_EQ(pieces("%c", 0x1FE), "A[\xFE]");
  // Flags and precisions the screens do not use are printf's own.
  EXPECT_EQ(pieces("%+d|% d|%.3d|%#x", 5, 5, 5, 255u), "A[+5]F[|]A[ 5]F[|]A[005]F[|]A[0xff]");
}

}  // namespace
}  // namespace talvenor
