#pragma once

#include "console/display.h"
#include "console/terminal.h"

namespace talvenor {

// Standard output that is not a terminal: the text of every write as it was
// written (line breaks as LF, tabs as tabs), with no escape codes, so that the
// result reads as a log. Placing the cursor elsewhere before a write starts a
// new line, or pads with blanks when it moved right on the same row. Bytes that
// are not line breaks or tabs of the program's own text are shown as their PC
// character set glyphs in UTF-8.
class LogDisplay : public Display {
 public:
  explicit LogDisplay(Terminal& out) : out_(out) {}
  void text_written(const Screen&, Position from, std::string_view text, bool controls,
                    Position to) override;
  void cleared(const Screen&) override;
  void finish(const Screen&) override;

 private:
  void emit(std::string_view bytes);

  Terminal& out_;
  Position at_;          // where the log's output stands, in page rows
  bool mid_line_ = false;  // something stands on the log's current line
};

}  // namespace talvenor
