/*
 * Changes the screen model first and then tells the display, which so gets a model already up to
 * date. Text passes through write_text, which leaves present to its callers, so a print of several
 * pieces is presented once. Waiting for a key can throw ProgramStop out of the pause and stop
 * services too.
 */
#include "console/console.h"

#include <cstdarg>
#include <string>

#include "console/exit_status.h"
#include "console/program_stop.h"
#include "console/text_format.h"

namespace talvenor {

namespace {

// An empty message gives the fallback; a longer one is cut, so 100 characters keep their first 79.
std::string message_copy(std::string_view message, const char* fallback) {
  if (message.empty()) message = fallback;
  return std::string(message.substr(0, Console::kMessageLimit));
}

}  // namespace

int Console::read_key() {
  display_.present(screen_);
  return keyboard_.read_key([this] { display_.redraw(screen_); });
}

void Console::set_cursor(int row, int col) {
  screen_.set_cursor(row, col);
  display_.present(screen_);
}

void Console::get_cursor(int& row, int& col) const {
  Position p = screen_.cursor();
  row = p.row;
  col = p.col;
}

void Console::scroll_window_up(int left, int top, int bottom, int right, int lines,
                               std::uint8_t attr) {
  screen_.scroll_window_up(left, top, bottom, right, lines, attr);
  display_.present(screen_);
}

void Console::clear_screen() {
  screen_.scroll_window_up(0, 0, kScreenRows - 1, kScreenCols - 1, 0, kProgramAttribute);
  screen_.start_page();
  screen_.set_cursor(0, 0);
  display_.cleared(screen_);
  display_.present(screen_);
}

void Console::write_text(std::string_view text, bool controls) {
  // Taken before put_text moves the cursor, since the display needs both ends of the write.
  Position from = screen_.cursor();
  screen_.put_text(text, controls);
  display_.text_written(screen_, from, text, controls, screen_.cursor());
}

void Console::write_char(char c) {
  // With controls off, a line feed here is not acted on as a line break.
  write_text(std::string_view(&c, 1), false);
  display_.present(screen_);
}

void Console::print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  format_pieces(format, args, [this](std::string_view text, bool controls) {
    write_text(text, controls);
  });
  va_end(args);
  display_.present(screen_);
}

void Console::pause_for_key(std::string_view message) {
  std::string copy = message_copy(message, kPauseDefault);
  write_text("\n", true);
  write_text(copy, true);  // the program's own messages carry their layout
  display_.present(screen_);
  read_key();
}

void Console::fatal_stop(std::string_view message) {
  std::string copy = message_copy(message, kFatalDefault);
  // Row 23 of the screen as it shows now, so the message lands on the bottom row.
  set_cursor(screen_.top() + kScreenRows - 2, 20);
  // The copy is not empty, so the pause default cannot replace it. If the input ends here,
  // read_key throws status 1 and the throw below is not reached.
  pause_for_key(copy);
  throw ProgramStop{kExitOk, {}};
}

void Console::finish() { display_.finish(screen_); }

}  // namespace talvenor
