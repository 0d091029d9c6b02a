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
  // Runs of printable ASCII are their own glyphs and go out as they stand;
  // only the bytes between them are looked up.
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c >= 0x20 && c < 0x7f) || (controls && (c == '\n' || c == '\t'))) continue;
    emit(text.substr(run, i - run));
    emit(cp437_glyph(c));
    run = i + 1;
  }
  emit(text.substr(run));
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
