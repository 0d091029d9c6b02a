#pragma once

#include "console/display.h"
#include "console/terminal.h"

namespace talvenor {

// Draws the screen model at the top left of a real terminal with absolute
// cursor addressing and explicit colours on every cell. Only cells that
// changed are sent, all of one update in a single write. A terminal smaller
// than 80x25 shows the part of the screen around the cursor.
class TerminalDisplay : public Display {
 public:
  explicit TerminalDisplay(Terminal& out) : out_(out) {}
  void present(const Screen& screen) override;
  void redraw(const Screen& screen) override;
  void finish(const Screen& screen) override;

 private:
  void place_view(const Screen& screen, int rows, int cols);

  Terminal& out_;
  Cell shown_[kScreenRows][kScreenCols];
  bool drawn_ = false;  // false: the terminal's content is not known
  int view_top_ = 0;    // physical row and column at the terminal's top left
  int view_left_ = 0;
  int view_rows_ = kScreenRows;
  int view_cols_ = kScreenCols;
};

}  // namespace talvenor
