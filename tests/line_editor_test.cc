/*
 * Feeds scripted keys to edit_field and checks what it leaves behind: the edited string, the
 * cursor position and the characters on the screen. A ConsoleHarness takes the key bytes at
 * construction and ties the console to a fake terminal. The tests clear the screen before calling
 * edit_field, because the field is drawn at the current cursor and read back from the cells there.
 * The last test passes its own storage function to reach the path where no memory is left.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include "console/program_stop.h"
#include "console_fixture.h"

namespace talvenor {
namespace {

using testing::ConsoleHarness;

// The codes go in as integers because extended keys hold a zero byte, at which a string built from
// a plain literal would end.
std::string keys(std::initializer_list<int> codes) { return testing::key_bytes(codes); }

// Extended keys arrive as two bytes, a zero and then the PC scan code.
const std::string kHome = keys({0, 71}), kLeft = keys({0, 75}), kRight = keys({0, 77}),
                  kEnd = keys({0, 79}), kIns = keys({0, 82}), kDel = keys({0, 83}),
                  kUp = keys({0, 72}), kF1 = keys({0, 59});

struct Case {
  const char* name;
  std::string start;
  std::string keys;
  std::string result;
  // The expected column is 11 plus the index in the text: "xy\r" leaves index 2, so 13, while
  // filling four characters ends at 15, on the closing bar.
  int cursor_col;  // the field is anchored at column 10: its text starts at 11
  std::string shown;  // the field between its bars on the screen
};

TEST(EditField, ActsOnEveryKeyAsThePcEditorDoes) {
  const Case cases[] = {
      {"enter keeps all", "ABCD", "\r", "ABCD", 11, "|ABCD|"},
      {"overtype", "ABCD", "xy\r", "xyCD", 13, "|xyCD|"},
      {"typing the last character ends", "ABCD", "wxyz", "wxyz", 15, "|wxyz|"},
      {"insert pushes right", "ABCD", kRight + kIns + "X\r", "AXBC", 13, "|AXBC|"},
      {"insert drops the last char", "ABCD", kIns + "XY\r", "XYAB", 13, "|XYAB|"},
      {"delete closes up", "ABCD", kRight + kDel + "\r", "ACD ", 12, "|ACD |"},
      {"delete on the last", "ABCD", kEnd + kDel + "\r", "ABC ", 14, "|ABC |"},
      {"home", "ABCD", "xy" + kHome + "z\r", "zyCD", 12, "|zyCD|"},
      {"left stops at 0", "ABCD", kLeft + kLeft + "q\r", "qBCD", 12, "|qBCD|"},
      {"left moves back", "ABCD", "ab" + kLeft + "z\r", "azCD", 13, "|azCD|"},
      {"end then right ends", "ABCD", kEnd + kRight, "ABCD", 15, "|ABCD|"},
      {"end goes to the last", "ABCD", kEnd + "z", "ABCz", 15, "|ABCz|"},
      {"esc restores", "ABCD", "xy" + kDel + "\x1b", "ABCD", 15, "|ABCD|"},
      {"others ignored", "ABCD", "\b\t\x01\x7f\xe9" + kUp + kF1 + "\r", "ABCD", 11, "|ABCD|"},
      {"index 31", "01", "3\r", "31", 12, "|31|"},
      {"index 03", "01", "03", "03", 13, "|03|"},
      {"name field", "        ", "orders\r", "orders  ", 17, "|orders  |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleHarness h(c.keys);
    h.terminal.feed_status(ReadStatus::Timeout);  // a pause before the next key
    // These bytes make an overread visible: a field that took one key too many would leave 'E' for
    // the final read_key.
    h.terminal.feed("LEFTOVER");
    h.console.clear_screen();
    h.console.set_cursor(3, 10);
    std::string text = c.start;
    edit_field(h.console, text);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(h.cursor(), (Position{3, c.cursor_col}));
    EXPECT_EQ(h.text_at(3, 10, c.shown.size()), c.shown);
    // No key beyond the field's own was taken.
    EXPECT_EQ(h.console.read_key(), 'L');
  }
}

TEST(EditField, WidthZeroDrawsTheBarsAndReturnsAtOnce) {
  ConsoleHarness h("k");
  h.console.clear_screen();
  h.console.set_cursor(2, 5);
  std::string text;
  edit_field(h.console, text);
  EXPECT_EQ(h.text_at(2, 5, 2), "||");
  EXPECT_EQ(h.cursor(), (Position{2, 6}));
  EXPECT_EQ(h.terminal.reads(), 0);
}

// The X must overtype the A and give "XB"; had insert mode survived the first call, the result
// would be "XA".
TEST(EditField, InsertModeIsOffAgainAtTheNextCall) {
  ConsoleHarness h(kIns + "\r" + "X\r");
  h.console.clear_screen();
  std::string first = "AB";
  edit_field(h.console, first);
  std::string second = "AB";
  edit_field(h.console, second);
  EXPECT_EQ(second, "XB");
}

// The insertions push Y and Z out of the field and the delete removes W, so Esc can't rebuild the
// value from what is left on the screen.
TEST(EditField, EscShowsTheStartingValueAgainAfterInsertingAndDeleting) {
  ConsoleHarness h(kIns + "QQ" + kDel + "\x1b");
  h.console.clear_screen();
  h.console.set_cursor(0, 0);
  std::string text = "WXYZ";
  edit_field(h.console, text);
  EXPECT_EQ(text, "WXYZ");
  EXPECT_EQ(h.text_at(0, 0, 6), "|WXYZ|");
}

char* no_storage(std::size_t) { return nullptr; }

TEST(EditField, AShortageOfStorageGoesToTheFatalStop) {
  ConsoleHarness h("k");
  h.console.clear_screen();
  std::string text = "01";
  try {
    edit_field(h.console, text, no_storage);
    FAIL() << "edit_field returned";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, 0);
  }
  // The caller's string must keep its value when the stop is thrown.
  EXPECT_EQ(text, "01");
  EXPECT_EQ(h.text_at(24, 0, 46), "Malloc Error <dummy> | Insufficent Memory ... ");
}

}  // namespace
}  // namespace talvenor
