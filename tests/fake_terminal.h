#pragma once

// A terminal for tests: records what is written and replays scripted input,
// one chunk per read, then reports the end of the input.

#include <cstring>
#include <deque>
#include <string>

#include "console/terminal.h"

namespace talvenor::testing {

class FakeTerminal : public Terminal {
 public:
  explicit FakeTerminal(std::string input = {}) { feed(std::move(input)); }

  // Each call is one chunk: one read delivers at most one chunk.
  void feed(std::string chunk) {
    if (!chunk.empty()) {
      chunks_.push_back(std::move(chunk));
      ++fed_;
    }
  }
  // A read that reports a signal or a resize, in order with the chunks.
  void feed_status(ReadStatus status, int signal = 0) { events_.push_back({fed_, status, signal}); }

  bool write(std::string_view bytes) override {
    output_.append(bytes);
    return true;
  }

  ReadResult read(std::uint8_t* buffer, std::size_t capacity, int timeout_ms) override {
    ++reads_;
    if (!events_.empty() && events_.front().before_chunk == consumed_) {
      Event e = events_.front();
      events_.pop_front();
      return {e.status, 0, e.signal};
    }
    // Scripted input never comes later: a timed wait times out, others end.
    if (chunks_.empty()) return {timeout_ms >= 0 ? ReadStatus::Timeout : ReadStatus::Ended, 0, 0};
    std::string& chunk = chunks_.front();
    std::size_t n = std::min(capacity, chunk.size());
    std::memcpy(buffer, chunk.data(), n);
    chunk.erase(0, n);
    if (chunk.empty()) {
      chunks_.pop_front();
      ++consumed_;
    }
    return {ReadStatus::Data, n, 0};
  }

  TerminalSize size() const override { return size_; }
  void set_size(int rows, int cols) { size_ = {rows, cols}; }
  bool input_is_terminal() const override { return typed_; }
  // Keys as typed at a terminal rather than read from a pipe.
  void set_input_is_terminal(bool typed) { typed_ = typed; }

  const std::string& output() const { return output_; }
  void clear_output() { output_.clear(); }
  int reads() const { return reads_; }

 private:
  struct Event {
    std::size_t before_chunk;
    ReadStatus status;
    int signal;
  };
  std::deque<std::string> chunks_;
  std::deque<Event> events_;
  std::size_t fed_ = 0;       // chunks fed so far
  std::size_t consumed_ = 0;  // chunks read whole so far
  std::string output_;
  TerminalSize size_{25, 80};
  bool typed_ = false;
  int reads_ = 0;
};

}  // namespace talvenor::testing
