/*
 * Drives a Console over scripted input and checks the keys it returns and the text it leaves in
 * the screen model. Each test builds its own harness, and input is consumed in order, so a later
 * read_key shows what an earlier call left unread. A fatal stop surfaces as a thrown ProgramStop,
 * which lets the test go on to inspect the screen.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "console/program_stop.h"
#include "console_fixture.h"

namespace talvenor {
namespace {

using testing::ConsoleHarness;

TEST(Console, ExtendedKeysComeAsZeroAndScanCodeAndCtrlCIsAKey) {
  ConsoleHarness h("\x1b[C\x03");
  EXPECT_EQ(h.console.read_key(), 0);
  EXPECT_EQ(h.console.read_key(), 77);
  EXPECT_EQ(h.console.read_key(), 3);
}

TEST(Console, PauseForKeyWithTheDefaultMessageLeavesAnEmptyRowBetween) {
  ConsoleHarness h("\x1b[Cz");
  h.console.clear_screen();
  h.console.set_cursor(4, 30);
  h.console.pause_for_key("");
  EXPECT_EQ(h.row(5), std::string(80, ' '));
  EXPECT_EQ(h.text_at(6, 0, 24), std::string(24, ' '));
  EXPECT_EQ(h.text_at(6, 24, 30), "Press any Key to Continue ... ");
  // The cursor rests right behind the message: column 24 plus its 30 characters is 54.
  EXPECT_EQ(h.cursor(), (Position{6, 54}));
  // Of an extended key only its first code is taken.
  EXPECT_EQ(h.console.read_key(), 77);
}

TEST(Console, PauseForKeyKeepsAt79CharactersOfItsMessage) {
  ConsoleHarness h("k");
  h.console.clear_screen();
  // Of these 81 characters b and c are dropped, and the last column stays blank.
  h.console.pause_for_key(std::string(79, 'a') + "bc");
  EXPECT_EQ(h.row(1), std::string(79, 'a') + " ");
}

TEST(Console, FatalStopShowsItsMessageOnTheBottomRowAndEndsWithStatusZero) {
  struct Case {
    const char* message;
    const char* shown;
  } cases[] = {
      {"", "...Non Specific Program Termination... "},
      {"Malloc Error <dummy> | Insufficent Memory ... ", "Malloc Error <dummy> | Insufficent Memory ... "},
  };
  for (const Case& c : cases) {
    ConsoleHarness h("x");
    h.console.clear_screen();
    h.console.print("first row");
    h.console.set_cursor(11, 44);
    try {
      h.console.fatal_stop(c.message);
      // Without this a fatal_stop that returned would skip the handler and its status check
      // unnoticed.
      FAIL() << "fatal_stop returned";
    } catch (const ProgramStop& stop) {
      EXPECT_EQ(stop.status, 0);
    }
    std::string shown = c.shown;
    EXPECT_EQ(h.text_at(24, 0, shown.size()), shown);
    EXPECT_EQ(h.text_at(0, 0, 9), "first row");  // nothing scrolled
    EXPECT_EQ(h.terminal.reads(), 1);            // one key was awaited
  }
}

TEST(Console, FatalStopAfterScrollingStillUsesTheBottomRow) {
  ConsoleHarness h("x");
  h.console.clear_screen();
  // Row 29 lies below the bottom row, 24.
  h.console.set_cursor(29, 0);
  EXPECT_THROW(h.console.fatal_stop(""), ProgramStop);
  EXPECT_EQ(h.text_at(24, 0, 39), "...Non Specific Program Termination... ");
}

}  // namespace
}  // namespace talvenor
