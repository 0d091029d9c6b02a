/*
 * Keeps the grid of cells and the cursor on it. Output that passes the bottom row scrolls the grid
 * and raises top_, so that a page row goes on naming the same line. The cursor is kept inside the
 * grid: put() wraps as soon as the last column is filled.
 */
#include "console/screen.h"

#include <algorithm>

namespace talvenor {

void Screen::set_cursor(int page_row, int col) {
  int row = page_row - top_;
  if (row >= kScreenRows) {
    // Page row 30 with top_ at 0 gives 6 lines: the grid scrolls by 6, top_ becomes 6 and the
    // cursor stands on physical row 24.
    int lines = row - (kScreenRows - 1);
    scroll_window_up(0, 0, kScreenRows - 1, kScreenCols - 1, std::min(lines, kScreenRows),
                     kProgramAttribute);
    top_ += lines;
    row = kScreenRows - 1;
  }
  row_ = std::clamp(row, 0, kScreenRows - 1);
  col_ = std::clamp(col, 0, kScreenCols - 1);
}

void Screen::scroll_window_up(int left, int top, int bottom, int right, int lines,
                              std::uint8_t attr) {
  left = std::clamp(left, 0, kScreenCols - 1);
  right = std::clamp(right, 0, kScreenCols - 1);
  top = std::clamp(top, 0, kScreenRows - 1);
  bottom = std::clamp(bottom, 0, kScreenRows - 1);
  if (left > right || top > bottom) return;
  int height = bottom - top + 1;
  if (lines <= 0 || lines > height) lines = height;
  const Cell blank{' ', attr};
  for (int r = top; r <= bottom; ++r) {
    Cell* row = &cells_[r][left];
    int from = r + lines;
    if (from <= bottom) std::copy(&cells_[from][left], &cells_[from][right] + 1, row);
    else std::fill(row, row + (right - left + 1), blank);
  }
}

void Screen::next_row() {
  col_ = 0;
  if (row_ == kScreenRows - 1) {
    scroll_window_up(0, 0, kScreenRows - 1, kScreenCols - 1, 1, kProgramAttribute);
    ++top_;
  } else {
    ++row_;
  }
}

void Screen::put(std::uint8_t byte, bool controls) {
  if (controls && byte == '\n') {
    next_row();
    return;
  }
  if (controls && byte == '\t') {
    col_ = (col_ / 8 + 1) * 8;
    if (col_ >= kScreenCols) next_row();
    return;
  }
  // The attribute stays as the cell had it; colours come from scroll_window_up().
  cells_[row_][col_].ch = byte;
  if (++col_ >= kScreenCols) next_row();
}

}  // namespace talvenor
