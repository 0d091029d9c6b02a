#pragma once

#include <cstdint>
#include <string_view>

#include "console/display.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/terminal.h"

namespace talvenor {

// The screen, keyboard and message services the driver and the line editor
// work with: one screen model, shown by a display, fed by a keyboard.
class Console {
 public:
  static constexpr const char* kPauseDefault = "\n\t\t\tPress any Key to Continue ... ";
  static constexpr const char* kFatalDefault = "...Non Specific Program Termination... ";
  // The longest message the services keep of the text they are handed.
  static constexpr std::size_t kMessageLimit = 79;

  Console(Terminal& input, Display& display) : keyboard_(input), display_(display) {}

  // The next key code, 0 to 255; keys without a character code come as 0 and
  // then the scan code.
  int read_key();
  void set_cursor(int row, int col);
  void get_cursor(int& row, int& col) const;
  void scroll_window_up(int left, int top, int bottom, int right, int lines, std::uint8_t attr);
  void clear_screen();
  void write_char(char c);

  // Formatted text output. The format's line breaks and tabs move the cursor;
  // the text of its conversions is shown character by character.
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Shows `message` (or the default) on a new line and waits for one key.
  void pause_for_key(std::string_view message);
  // Shows `message` (or the default) at the start of the bottom row, waits for
  // one key and ends the program with exit status 0.
  [[noreturn]] void fatal_stop(std::string_view message);

  // Leaves the display tidy at the end of the run.
  void finish();

  const Screen& screen() const { return screen_; }

 private:
  void write_text(std::string_view text, bool controls);

  Screen screen_;
  Keyboard keyboard_;
  Display& display_;
};

}  // namespace talvenor
