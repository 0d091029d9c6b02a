#include "console/log_display.h"

#include <string>

#include "console/cp437.h"

namespace talvenor {

void LogDisplay::emit(std::string_view bytes) {
  if (bytes.empty()) return;
  out_.write(bytes);  // a log nobody reads any more is no reason to stop
  mid_line_ = bytes.back() != '\n';
}

void LogDisplay::text_written(const Screen&, Position from, std::string_view text, bool controls,
                              Position to) {
  bool starts_line = controls && !text.empty() && text[0] == '\n';
  if (starts_line) {
    // The text makes its own line: only a change of row needs one more.
    if (from.row != at_.row && mid_line_) emit("\n");
  } else if (from != at_) {
    std::string move;
    int pad = from.col;
    if (from.row == at_.row && from.col > at_.col) {
      pad = from.col - at_.col;
    } else if (mid_line_ || from.row != at_.row) {
      move = "\n";
    }
    move.append(static_cast<std::size_t>(pad), ' ');
    emit(move);
  }
  std::string shown;
  shown.reserve(text.size());
  for (unsigned char c : text) {
    // Printable ASCII is its own glyph: no look-up for the common case.
    bool as_is = (c >= 0x20 && c < 0x7f) || (controls && (c == '\n' || c == '\t'));
    if (as_is) shown += static_cast<char>(c);
    else shown += cp437_glyph(c);
  }
  emit(shown);
  at_ = to;
}

void LogDisplay::cleared(const Screen&) {
  if (mid_line_) emit("\n");
  at_ = {0, 0};
}

void LogDisplay::finish(const Screen&) {
  if (mid_line_) emit("\n");
}

}  // namespace talvenor
