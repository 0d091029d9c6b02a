#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

#include "console/terminal.h"

namespace talvenor {

// Key codes from a terminal or a pipe, one at a time, as the PC keyboard
// gives them. Ends the run (ProgramStop) when the input ends or a signal asks
// for the end, so it never waits for a key that cannot come.
class Keyboard {
 public:
  // How long a lone Esc waits for the rest of a sequence.
  static constexpr int kSequenceWaitMs = 50;

  explicit Keyboard(Terminal& terminal) : terminal_(terminal) {}

  // `on_resize` runs when the terminal reports a new size while waiting.
  int read_key(const std::function<void()>& on_resize);

 private:
  bool fill(int timeout_ms, const std::function<void()>& on_resize);

  Terminal& terminal_;
  std::uint8_t buffer_[256];
  std::size_t length_ = 0;
  std::deque<std::uint8_t> codes_;
  bool after_cr_ = false;  // a line feed right after a carriage return belongs to it
};

}  // namespace talvenor
