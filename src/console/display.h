#pragma once

#include <string_view>

#include "console/screen.h"

namespace talvenor {

// Shows the screen model somewhere. The console tells it about every change;
// each display keeps what it needs.
class Display {
 public:
  virtual ~Display() = default;
  // A write of `text` began at `from` and left the cursor at `to` (page rows).
  virtual void text_written(const Screen&, Position /*from*/, std::string_view /*text*/,
                            bool /*controls*/, Position /*to*/) {}
  virtual void cleared(const Screen&) {}
  // The console operation is complete: what it did must now be visible.
  virtual void present(const Screen&) {}
  // The terminal changed its size.
  virtual void redraw(const Screen&) {}
  // The run is over: leave the output tidy for whatever comes next.
  virtual void finish(const Screen&) {}
};

// A display that shows nothing: the screen model is all there is.
class NullDisplay : public Display {};

}  // namespace talvenor
