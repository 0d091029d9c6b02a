/*
 * Drives the console's screen model and reads back its cells, colours and cursor. The tests work
 * through a Console held by a fresh harness, except the last, which compares two bare Screens. Two
 * row numberings are in play: the cursor is given in page rows, which go on counting as output
 * scrolls, while cells and text are read by row on the display. The value of top() ties them
 * together, since a display row is the page row less top().
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"

namespace talvenor {
namespace {

using testing::ConsoleHarness;

TEST(Screen, ClearLeavesEveryCellBlankInProgramColoursAndCursorHome) {
  ConsoleHarness h;
  // Text, a line break and a tab go out first, so the clear has both cells to blank and a cursor
  // to bring home.
  h.console.print("some text\n\tmore");
  h.console.clear_screen();
  for (int r = 0; r < kScreenRows; ++r)
    for (int c = 0; c < kScreenCols; ++c)
      ASSERT_EQ(h.console.screen().cell(r, c), (Cell{' ', kProgramAttribute})) << r << "," << c;
  EXPECT_EQ(h.cursor(), (Position{0, 0}));
}

TEST(Screen, LineBreakAndTabsMoveTheCursor) {
  // Tab stops stand at multiples of 8: from column 7 a tab goes to 8, and from 8 to 16. From
  // column 75 the next stop would be 80, so the cursor lands on column 0 of the next row. Filling
  // column 79 wraps at once, without waiting for another character.
  struct Case {
    Position from;
    void (*write)(Console&);
    Position to;
  } cases[] = {
      {{5, 33}, [](Console& c) { c.print("\n\t\t"); }, {6, 16}},  // wherever it stood
      {{0, 0}, [](Console& c) { c.print("\t"); }, {0, 8}},
      {{0, 8}, [](Console& c) { c.print("\t"); }, {0, 16}},
      {{0, 7}, [](Console& c) { c.print("\t"); }, {0, 8}},
      {{2, 75}, [](Console& c) { c.print("\t"); }, {3, 0}},  // past the edge: the next row
      {{2, 78}, [](Console& c) { c.print("ab"); }, {3, 0}},   // run-on after column 79
      {{2, 79}, [](Console& c) { c.print("abc"); }, {3, 2}},
      {{7, 40}, [](Console& c) { c.print("\n"); }, {8, 0}},
  };
  for (const Case& c : cases) {
    ConsoleHarness h;
    h.console.clear_screen();
    h.console.set_cursor(c.from.row, c.from.col);
    c.write(h.console);
    EXPECT_EQ(h.cursor(), c.to) << c.from.row << "," << c.from.col;
  }
}

TEST(Screen, TextTakesTheColoursOfItsCellsAndRunsOnAtTheEdge) {
  ConsoleHarness h;
  h.console.clear_screen();
  h.console.set_cursor(0, 78);
  h.console.print("WXYZ");
  EXPECT_EQ(h.text_at(0, 78, 2), "WX");
  EXPECT_EQ(h.text_at(1, 0, 2), "YZ");
  EXPECT_EQ(h.console.screen().cell(1, 0).attr, kProgramAttribute);
}

TEST(Screen, OutputBelowTheBottomRowScrollsWithTheNewRowInProgramColours) {
  ConsoleHarness h;
  h.console.clear_screen();
  h.console.print("top");
  h.console.set_cursor(24, 0);
  // The line break on the last row scrolls the display by one, which lifts "bottom" from display
  // row 24 to 23 and leaves a blank row for "next".
  h.console.print("bottom\nnext");
  EXPECT_EQ(h.text_at(0, 0, 3), "   ");  // "top" scrolled off
  EXPECT_EQ(h.text_at(23, 0, 6), "bottom");
  EXPECT_EQ(h.text_at(24, 0, 5), "next ");
  EXPECT_EQ(h.console.screen().cell(24, 79), (Cell{' ', kProgramAttribute}));
  // Page rows go on counting, so the row below "bottom" is row 25.
  EXPECT_EQ(h.cursor(), (Position{25, 4}));
  EXPECT_EQ(h.console.screen().cursor_screen_row(), 24);
}

TEST(Screen, PlacingTheCursorBelowTheBottomScrollsAndKeepsEveryRowApart) {
  ConsoleHarness h;
  h.console.clear_screen();
  // Page row 29 fits on the bottom display row, 24, only when top() is 29 - 24 = 5; page row 27 is
  // then display row 27 - 5 = 22.
  for (int row = 3; row <= 29; ++row) {
    h.console.set_cursor(row, 0);
    h.console.print("row %d", row);
  }
  // Rows 5 to 29 are in view, each on its own line, the last at the bottom.
  EXPECT_EQ(h.console.screen().top(), 5);
  EXPECT_EQ(h.text_at(0, 0, 6), "row 5 ");
  EXPECT_EQ(h.text_at(24, 0, 6), "row 29");
  h.console.set_cursor(27, 10);  // a row still in view
  EXPECT_EQ(h.console.screen().cursor_screen_row(), 22);
  h.console.clear_screen();
  EXPECT_EQ(h.console.screen().top(), 0);
  EXPECT_EQ(h.cursor(), (Position{0, 0}));
}

TEST(Screen, ScrollWindowUpMovesOnlyTheRectangle) {
  ConsoleHarness h;
  h.console.clear_screen();
  const char* rows[] = {"0abcdefghi", "1jklmnopqr", "2stuvwxyzA", "3BCDEFGHIJ"};
  for (int r = 0; r < 4; ++r) {
    h.console.set_cursor(r, 0);
    h.console.print("%s", rows[r]);
  }
  // The arguments run left, top, bottom, right, lines, attribute. Row 0 keeps "0a" and "fghi" and
  // takes "klmn" from row 1; the row freed at the bottom of the rectangle is blanked in the given
  // attribute.
  h.console.scroll_window_up(2, 0, 2, 5, 1, 0x4F);  // columns 2 to 5 of rows 0 to 2
  EXPECT_EQ(h.text_at(0, 0, 10), "0aklmnfghi");
  EXPECT_EQ(h.text_at(1, 0, 10), "1jtuvwopqr");
  EXPECT_EQ(h.text_at(2, 0, 10), "2s    xyzA");
  EXPECT_EQ(h.console.screen().cell(2, 2).attr, 0x4F);
  EXPECT_EQ(h.console.screen().cell(2, 6).attr, kProgramAttribute);
  EXPECT_EQ(h.text_at(3, 0, 10), "3BCDEFGHIJ");
  h.console.scroll_window_up(0, 0, 24, 79, 0, 0x1E);  // 0 lines blanks it all
  EXPECT_EQ(h.row(3), std::string(80, ' '));
}

TEST(Screen, ArgumentBytesAreCharactersEvenWhenTheyAreControlCodes) {
  ConsoleHarness h;
  h.console.clear_screen();
  // The tab in the format moves the cursor from column 7 to 8, while the tab and line break inside
  // the %s argument each fill one cell.
  h.console.print("[%s]\t[%c]", "a\nb\tc", 27);
  EXPECT_EQ(h.text_at(0, 0, 7), "[a\nb\tc]");
  EXPECT_EQ(h.text_at(0, 8, 3), "[\x1b]");
  EXPECT_EQ(h.cursor(), (Position{0, 11}));
}

// A text written at once leaves the screen as its bytes written one by one.
TEST(Screen, TextWrittenAtOnceIsTheTextWrittenByteByByte) {
  struct Case {
    Position from;
    std::string text;
    bool controls;
  } cases[] = {
      {{0, 0}, "FIELD01     C     20", true},
      {{3, 70}, "a run past the edge of the row", false},
      {{3, 70}, "a\tb\nc\t\tlong enough to wrap onto the next row", true},
      {{3, 70}, "a\tb\nc\t\tlong enough to wrap onto the next row", false},
      {{24, 75}, std::string(200, 'x') + "\n\n" + std::string(79, 'y'), true},
      {{10, 79}, "\t\t", true},
      {{10, 40}, std::string(40, 'z'), true},
  };
  // The fifth case scrolls: 5 of the 200 x's fill row 24, the other 195 end at column 35 of row
  // 27, two line breaks lead to row 29, and 79 y's stop at column 79, one short of wrapping.
  for (const Case& c : cases) {
    Screen at_once;
    Screen by_byte;
    at_once.set_cursor(c.from.row, c.from.col);
    by_byte.set_cursor(c.from.row, c.from.col);
    at_once.put_text(c.text, c.controls);
    for (char byte : c.text) by_byte.put(static_cast<std::uint8_t>(byte), c.controls);
    EXPECT_EQ(at_once.cursor(), by_byte.cursor()) << c.text;
    EXPECT_EQ(at_once.top(), by_byte.top()) << c.text;
    for (int r = 0; r < kScreenRows; ++r)
      for (int col = 0; col < kScreenCols; ++col)
        ASSERT_EQ(at_once.cell(r, col), by_byte.cell(r, col)) << c.text << " " << r << "," << col;
  }
}

}  // namespace
}  // namespace talvenor
