#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talvenor {

enum class ReadStatus {
  Data,     // `count` bytes were read
  Timeout,  // nothing came within the wait
  Ended,    // the input is at its end, or can no longer be read
  Resized,  // the terminal changed its size; the screen wants redrawing
  Stopped,  // a signal asks the program to end; `signal` says which
};

struct ReadResult {
  ReadStatus status = ReadStatus::Ended;
  std::size_t count = 0;
  int signal = 0;
};

struct TerminalSize {
  int rows = 0;  // 0: not known
  int cols = 0;
};

// The two jobs of the world outside: write bytes, and read what is there
// within a wait. The program has a POSIX implementation; tests use a fake
// that records output and replays scripted input.
class Terminal {
 public:
  virtual ~Terminal() = default;
  // Returns false when the bytes could not all be written.
  virtual bool write(std::string_view bytes) = 0;
  // Waits at most `timeout_ms` milliseconds (-1: without limit).
  virtual ReadResult read(std::uint8_t* buffer, std::size_t capacity, int timeout_ms) = 0;
  virtual TerminalSize size() const { return {}; }
  // True when the keys come from a terminal (typed), false for a pipe or a file.
  virtual bool input_is_terminal() const { return false; }
};

}  // namespace talvenor
