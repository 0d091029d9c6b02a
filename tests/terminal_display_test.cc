/*
 * Drives a Console over a TerminalDisplay and compares the exact escape sequences that reach a
 * fake terminal. Each test first brings the screen to a known state, then clears the captured
 * output so that only the step under test is compared. Console positions count from 0, terminal
 * positions from 1.
 */
#include "console/terminal_display.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "fake_terminal.h"

namespace talvenor {
namespace {

using testing::FakeTerminal;

// Members are built in this order, so the references handed to display and console already name
// constructed objects.
struct TerminalHarness {
  FakeTerminal keys;
  FakeTerminal out;
  TerminalDisplay display{out};
  Console console{keys, display};
};

const std::string kYellowOnBlue = "\x1b[0;93;44m";

TEST(TerminalDisplay, DrawsEveryCellOnceInItsColoursThenOnlyChanges) {
  TerminalHarness h;
  h.console.clear_screen();
  const std::string& first = h.out.output();
  EXPECT_EQ(first.rfind("\x1b[?25l\x1b[0m\x1b[2J", 0), 0u);
  // 2000 blanks, each drawn, in bright yellow on blue.
  std::string rows;
  // Only row 1 carries the colour sequence; it stays in force for the other rows.
  for (int r = 1; r <= 25; ++r) rows += "\x1b[" + std::to_string(r) + ";1H" + (r == 1 ? kYellowOnBlue : "") + std::string(80, ' ');
  EXPECT_EQ(first, "\x1b[?25l\x1b[0m\x1b[2J" + rows + "\x1b[1;1H\x1b[?25h");

  h.out.clear_output();
  h.console.set_cursor(2, 10);
  h.console.print("Hi\x01");
  EXPECT_EQ(h.out.output(), "\x1b[?25l\x1b[3;11H\x1b[?25h"
                            "\x1b[?25l\x1b[3;11H\x1b[0;93;44mHi\xe2\x98\xba\x1b[3;14H\x1b[?25h");
}

TEST(TerminalDisplay, ASmallTerminalShowsTheRowsAroundTheCursor) {
  TerminalHarness h;
  h.out.set_size(10, 40);
  h.console.clear_screen();
  h.console.set_cursor(20, 50);
  h.console.print("X");
  h.out.clear_output();
  h.console.set_cursor(20, 51);  // still in view: nothing but the cursor moves
  // Row 20 and column 51 land on the corner 10;40, so the view covers rows 11 to 20 and columns 12
  // to 51.
  EXPECT_EQ(h.out.output(), "\x1b[?25l\x1b[10;40H\x1b[?25h");
}

TEST(TerminalDisplay, FinishResetsColoursAndStandsBelowTheLastRowUsed) {
  TerminalHarness h;
  h.console.clear_screen();
  h.console.set_cursor(6, 0);
  h.console.print("text");
  h.console.set_cursor(2, 0);
  h.out.clear_output();
  h.console.finish();
  // The text is on row 6, terminal row 7, so the prompt goes to row 8 although the cursor was
  // moved back to row 2.
  EXPECT_EQ(h.out.output(), "\x1b[0m\x1b[8;1H\x1b[J");
}

TEST(TerminalDisplay, FinishOnAFullScreenScrollsOneLine) {
  TerminalHarness h;
  h.console.clear_screen();
  h.console.set_cursor(24, 0);
  h.console.print("bottom");
  h.out.clear_output();
  h.console.finish();
  EXPECT_EQ(h.out.output(), "\x1b[0m\x1b[25;1H\r\n");
}

}  // namespace
}  // namespace talvenor
