#pragma once

#include <string>

#include "console/terminal.h"

namespace talvenor {

// Standard input and output as the program's terminal. Reads wait with
// poll(); SIGTERM, SIGHUP and SIGINT end a wait as ReadStatus::Stopped and
// SIGWINCH as ReadStatus::Resized, through a self-pipe so no signal is lost
// between checks. The destructor puts back the handlers it replaced and
// closes the pipe. While one lives, a second shares its handlers.
//
// Output is kept until someone may look at it: it is written out, in one
// write where it fits, before every wait for input, by flush() and by the
// destructor. So a screen update is one write however many console
// operations made it.
class PosixTerminal : public Terminal {
 public:
  PosixTerminal(int input_fd, int output_fd);
  ~PosixTerminal() override;
  PosixTerminal(const PosixTerminal&) = delete;
  PosixTerminal& operator=(const PosixTerminal&) = delete;

  // Returns false once output could not all be written.
  bool write(std::string_view bytes) override;
  bool flush();
  ReadResult read(std::uint8_t* buffer, std::size_t capacity, int timeout_ms) override;
  TerminalSize size() const override;
  bool input_is_terminal() const override { return in_is_terminal_; }

 private:
  int in_;
  int out_;
  bool in_is_terminal_;
  bool owns_handlers_;
  std::string pending_;
  bool output_failed_ = false;
};

// Raw keyboard mode on a terminal for as long as it lives: no echo, no line
// buffering, no signal keys (Ctrl+C comes as 3, Ctrl+Z as 26). Restored by
// the destructor and, should the program end another way, at exit.
class RawMode {
 public:
  explicit RawMode(int fd);
  ~RawMode();
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;
  bool active() const { return active_; }

 private:
  bool active_ = false;
};

bool is_terminal(int fd);

}  // namespace talvenor
