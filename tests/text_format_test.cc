/*
 * Flattens the callbacks of format_pieces into one string, so each test can compare the split
 * between format text and converted arguments, as well as the order, at a glance.
 */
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

}  // namespace
}  // namespace talvenor
