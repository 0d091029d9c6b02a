#pragma once

// A console over a fake terminal, and ways to read the screen model back.

#include <string>

#include "console/console.h"
#include "console/display.h"
#include "fake_terminal.h"

namespace talvenor::testing {

// Keys as the PC gives them, for scripted input.
inline std::string key_bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

struct ConsoleHarness {
  explicit ConsoleHarness(std::string input = {}) : terminal(std::move(input)) {}
  FakeTerminal terminal;
  NullDisplay display;
  Console console{terminal, display};

  // Physical row `row` of the screen as text, trailing blanks kept.
  std::string row(int r) const {
    std::string s;
    for (int c = 0; c < kScreenCols; ++c) s += static_cast<char>(console.screen().cell(r, c).ch);
    return s;
  }
  // The text of `length` cells from (row, col).
  std::string text_at(int r, int col, int length) const { return row(r).substr(col, length); }
  Position cursor() const { return console.screen().cursor(); }
};

}  // namespace talvenor::testing
