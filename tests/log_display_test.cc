/*
 * Drives a Console over a LogDisplay and compares the plain byte stream it writes, in which cursor
 * moves have become line feeds and blanks.
 */
#include "console/log_display.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/line_editor.h"
#include "fake_terminal.h"

namespace talvenor {
namespace {

using testing::FakeTerminal;

// Members are built in declaration order, so both terminals must precede the display and the
// console that refer to them.
struct LogHarness {
  explicit LogHarness(std::string input = {}) : keys(std::move(input)) {}
  FakeTerminal keys;
  FakeTerminal out;
  LogDisplay display{out};
  Console console{keys, display};
};

TEST(LogDisplay, WritesTextAsWrittenAndTurnsPlacementsIntoLinesAndBlanks) {
  LogHarness h;
  h.console.clear_screen();
  h.console.print("\n\t%s %s", "Vendor", "line");
  h.console.set_cursor(3, 16);
  h.console.print("Welcome");
  h.console.print("\n\t\tnext");
  // Two tabs and "next" end at column 20, so reaching column 25 takes five blanks.
  h.console.set_cursor(4, 25);  // to the right on the same row
  h.console.print("right");
  h.console.set_cursor(4, 2);  // to the left
  h.console.print("left");
  h.console.clear_screen();
  h.console.print("after");
  h.console.finish();
  EXPECT_EQ(h.out.output(),
            "\n\tVendor line"
            "\n                Welcome"
            "\n\t\tnext     right"
            "\n  left"
            "\nafter\n");
}

TEST(LogDisplay, ShowsControlBytesOfArgumentsAsPcGlyphs) {
  LogHarness h;
  h.console.print("[%s]%c\t|\n", "a\x1b[2Jb\n\x01", 0x80);
  EXPECT_EQ(h.out.output(), "[a\xe2\x86\x90[2Jb\xe2\x97\x99\xe2\x98\xba]\xc3\x87\t|\n");
}

// The prompt fills columns 0 to 7 and the bar column 8, so the typed text goes on a new line
// behind nine blanks.
TEST(LogDisplay, AnEditedFieldReadsAsTheFieldAndTheTypedText) {
  LogHarness h("ab\r");
  h.console.clear_screen();
  h.console.print("Name => ");
  std::string text = "    ";
  edit_field(h.console, text);
  h.console.finish();
  EXPECT_EQ(h.out.output(), "Name => |    |\n         ab\n");
}

}  // namespace
}  // namespace talvenor
