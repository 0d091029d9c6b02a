#include "console/keyboard.h"

#include <cstring>
#include <string>

#include "console/exit_status.h"
#include "console/key_decoder.h"
#include "console/program_stop.h"

namespace talvenor {

// Reads more bytes into the buffer. Returns false on a timeout or at the end
// of the input (the caller decides which matters).
bool Keyboard::fill(int timeout_ms, const std::function<void()>& on_resize) {
  for (;;) {
    ReadResult r = terminal_.read(buffer_ + length_, sizeof buffer_ - length_, timeout_ms);
    switch (r.status) {
      case ReadStatus::Data:
        length_ += r.count;
        return r.count > 0;
      case ReadStatus::Resized:
        if (on_resize) on_resize();
        continue;
      case ReadStatus::Stopped:
        throw ProgramStop{exit_status_for_signal(r.signal),
                          "talvenor: stopped by signal " + std::to_string(r.signal)};
      case ReadStatus::Timeout:
        if (timeout_ms < 0) continue;
        return false;
      case ReadStatus::Ended:
        return false;
    }
  }
}

int Keyboard::read_key(const std::function<void()>& on_resize) {
  while (codes_.empty()) {
    if (length_ == 0 && !fill(-1, on_resize))
      throw ProgramStop{kExitFailure, "talvenor: the input ended while a key was awaited"};
    if (after_cr_ && length_ > 0) {
      after_cr_ = false;
      if (buffer_[0] == '\n') {
        std::memmove(buffer_, buffer_ + 1, --length_);
        continue;
      }
    }
    KeySource source = terminal_.input_is_terminal() ? KeySource::Terminal : KeySource::Pipe;
    DecodedKey k = decode_key(buffer_, length_, length_ < sizeof buffer_, source);
    if (k.consumed == 0) {
      // The start of a sequence: wait briefly for the rest, else take it as it is.
      if (!fill(kSequenceWaitMs, on_resize)) k = decode_key(buffer_, length_, false, source);
      else continue;
    }
    after_cr_ = k.consumed == 1 && buffer_[0] == '\r';
    for (int i = 0; i < k.count; ++i) codes_.push_back(k.codes[i]);
    length_ -= k.consumed;
    std::memmove(buffer_, buffer_ + k.consumed, length_);
  }
  int code = codes_.front();
  codes_.pop_front();
  return code;
}

}  // namespace talvenor
