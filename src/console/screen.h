#pragma once

#include <cstdint>
#include <string_view>

namespace talvenor {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// Bright yellow (14) on blue (1): the one attribute the program uses.
constexpr std::uint8_t kProgramAttribute = 0x1E;
// What a PC screen shows before the program has cleared it.
constexpr std::uint8_t kStartAttribute = 0x07;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = kStartAttribute;
  bool operator==(const Cell& o) const { return ch == o.ch && attr == o.attr; }
  bool operator!=(const Cell& o) const { return !(*this == o); }
};

struct Position {
  int row = 0;
  int col = 0;
  bool operator==(const Position& o) const { return row == o.row && col == o.col; }
  bool operator!=(const Position& o) const { return !(*this == o); }
};

// The 80x25 text screen: cells with their attributes, the cursor, and the
// rules by which text output moves the cursor.
//
// Cell access is by physical row (0 to 24). Cursor rows are page rows: rows
// counted from the top of the page that the last clear began. They equal the
// physical rows until something scrolls; after that a page row below 24 is
// still reachable, because placing the cursor there scrolls the screen up as
// output below the bottom row does. So a caller that lays out more than 25
// rows gets every row on its own line, the last ones in view.
class Screen {
 public:
  const Cell& cell(int row, int col) const { return cells_[row][col]; }

  Position cursor() const { return {row_ + top_, col_}; }
  // The page row shown on the top physical row.
  int top() const { return top_; }
  // The physical row the cursor stands on.
  int cursor_screen_row() const { return row_; }

  void set_cursor(int page_row, int col);
  // Moves the rectangle up by `lines` and fills the freed lines with blanks in
  // `attr`; 0 lines blanks the whole rectangle. Coordinates are physical.
  void scroll_window_up(int left, int top, int bottom, int right, int lines,
                        std::uint8_t attr);
  // Starts a new page: page rows equal physical rows again.
  void start_page() { top_ = 0; }

  // Writes one byte at the cursor. With `controls`, a line feed goes to
  // column 0 of the next row and a tab to the next multiple of 8; every other
  // byte (and, without `controls`, every byte) is stored as a character.
  void put(std::uint8_t byte, bool controls);
  // Writes `text` as put() writes each of its bytes in turn.
  void put_text(std::string_view text, bool controls);

 private:
  void next_row();

  Cell cells_[kScreenRows][kScreenCols];
  int row_ = 0;  // physical
  int col_ = 0;
  int top_ = 0;
};

}  // namespace talvenor
