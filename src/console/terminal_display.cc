/*
 * Turns the grid of cells into escape sequences, sending again only what the terminal does not
 * show yet. present() fits the view around the cursor with place_view(), compares the visible
 * cells with shown_ and records there what it sends. redraw() clears drawn_ first, which makes
 * present() erase the terminal and send the whole view. finish() resets the colours and leaves the
 * cursor below the text.
 */
#include "console/terminal_display.h"

#include <algorithm>
#include <string>

#include "console/cp437.h"

namespace talvenor {

namespace {

// Every control sequence the display sends.
constexpr const char* kResetColours = "\x1b[0m";
constexpr const char* kEraseAll = "\x1b[2J";
constexpr const char* kEraseBelow = "\x1b[J";
constexpr const char* kHideCursor = "\x1b[?25l";
constexpr const char* kShowCursor = "\x1b[?25h";

std::string move_to(int row, int col) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}

// PC colour numbers (blue = 1, red = 4) in ANSI order (red = 1, blue = 4).
int ansi_colour(int pc) {
  static const int kOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kOrder[pc & 7];
}

// The high bit of each half picks the bright codes. 0x1E has foreground 14, giving 90 + 3, and
// background 1, giving 40 + 4: "0;93;44".
std::string colours(std::uint8_t attr) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x0F;
  int fg_code = (fg & 8 ? 90 : 30) + ansi_colour(fg);
  int bg_code = (bg & 8 ? 100 : 40) + ansi_colour(bg);
  return "\x1b[0;" + std::to_string(fg_code) + ";" + std::to_string(bg_code) + "m";
}

}  // namespace

void TerminalDisplay::place_view(const Screen& screen, int rows, int cols) {
  view_rows_ = std::clamp(rows > 0 ? rows : kScreenRows, 1, kScreenRows);
  view_cols_ = std::clamp(cols > 0 ? cols : kScreenCols, 1, kScreenCols);
  int row = screen.cursor_screen_row();
  int col = screen.cursor().col;
  if (row < view_top_) view_top_ = row;
  // The view moves no further than the cursor needs: with 10 rows, a cursor on row 24 moves the
  // top from 0 to 15.
  if (row >= view_top_ + view_rows_) view_top_ = row - view_rows_ + 1;
  if (col < view_left_) view_left_ = col;
  if (col >= view_left_ + view_cols_) view_left_ = col - view_cols_ + 1;
  view_top_ = std::clamp(view_top_, 0, kScreenRows - view_rows_);
  view_left_ = std::clamp(view_left_, 0, kScreenCols - view_cols_);
}

void TerminalDisplay::present(const Screen& screen) {
  TerminalSize size = out_.size();
  int old_top = view_top_, old_left = view_left_, old_rows = view_rows_, old_cols = view_cols_;
  place_view(screen, size.rows, size.cols);
  // Once the view has moved or changed its size, shown_ no longer tells what stands at a given
  // place on the terminal, so every visible cell is sent.
  bool full = !drawn_ || old_top != view_top_ || old_left != view_left_ ||
              old_rows != view_rows_ || old_cols != view_cols_;
  std::string out = kHideCursor;
  if (!drawn_) out += std::string(kResetColours) + kEraseAll;
  int last_attr = -1;
  for (int r = 0; r < view_rows_; ++r) {
    // Neighbouring cells need no move between them. Starting each row at -1 forces one, so nothing
    // depends on how the terminal wraps at its last column.
    int next_col = -1;  // where the terminal's cursor stands after the last cell sent
    for (int c = 0; c < view_cols_; ++c) {
      const Cell& cell = screen.cell(view_top_ + r, view_left_ + c);
      Cell& shown = shown_[view_top_ + r][view_left_ + c];
      if (!full && cell == shown) continue;
      if (next_col != c) out += move_to(r, c);
      if (cell.attr != last_attr) {
        out += colours(cell.attr);
        last_attr = cell.attr;
      }
      out += cp437_glyph(cell.ch);
      shown = cell;
      next_col = c + 1;
    }
  }
  drawn_ = true;
  int row = screen.cursor_screen_row() - view_top_;
  int col = screen.cursor().col - view_left_;
  out += move_to(row, col);
  out += kShowCursor;
  out_.write(out);
}

void TerminalDisplay::redraw(const Screen& screen) {
  drawn_ = false;
  present(screen);
}

void TerminalDisplay::finish(const Screen& screen) {
  if (!drawn_) return;
  int last = screen.cursor_screen_row();
  // Looks for text below the cursor from the bottom up; setting `last` to the row found also ends
  // the loop.
  for (int r = kScreenRows - 1; r > last; --r) {
    bool blank = true;
    for (int c = 0; c < kScreenCols && blank; ++c) blank = screen.cell(r, c).ch == ' ';
    if (!blank) last = r;
  }
  int below = last + 1 - view_top_;
  std::string out = kResetColours;
  if (below < view_rows_) {
    out += move_to(below, 0);
    out += kEraseBelow;
  } else {
    // The text reaches the view's last row, so a line break there makes the terminal scroll and
    // free a line.
    out += move_to(view_rows_ - 1, 0);
    out += "\r\n";
  }
  out_.write(out);
}

}  // namespace talvenor
