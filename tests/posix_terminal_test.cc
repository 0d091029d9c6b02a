#include "console/posix_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>

namespace talvenor {
namespace {

void test_handler(int) {}

using Handler = void (*)(int);

Handler handler_of(int signo) {
  struct sigaction sa {};
  sigaction(signo, nullptr, &sa);
  return sa.sa_handler;
}

void set_handler(int signo, Handler h) {
  struct sigaction sa {};
  sa.sa_handler = h;
  sigemptyset(&sa.sa_mask);
  sigaction(signo, &sa, nullptr);
}

int open_descriptors() {
  int count = 0;
  for (int fd = 0; fd < 1024; ++fd) count += fcntl(fd, F_GETFD) != -1;
  return count;
}

// The handlers of the four signals as the test sets them, and back to the
// defaults afterwards.
struct SignalScene {
  SignalScene() {
    set_handler(SIGTERM, test_handler);
    set_handler(SIGINT, test_handler);
    set_handler(SIGHUP, SIG_IGN);
    set_handler(SIGWINCH, SIG_DFL);
  }
  ~SignalScene() {
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGWINCH}) set_handler(s, SIG_DFL);
  }
};

// The keys come from a pipe that stays empty.
struct EmptyInput {
  EmptyInput() { EXPECT_EQ(pipe(fds), 0); }
  ~EmptyInput() {
    close(fds[0]);
    close(fds[1]);
  }
  int fds[2] = {-1, -1};
};

TEST(PosixTerminal, PutsBackTheHandlersItReplacedAndClosesItsPipe) {
  SignalScene scene;
  EmptyInput input;
  int before = open_descriptors();
  {
    PosixTerminal terminal(input.fds[0], input.fds[1]);
    EXPECT_NE(handler_of(SIGTERM), test_handler);
    EXPECT_NE(handler_of(SIGINT), test_handler);
    EXPECT_NE(handler_of(SIGWINCH), SIG_DFL);
    EXPECT_EQ(handler_of(SIGHUP), SIG_IGN);  // ignored by whoever started us: left so
    EXPECT_EQ(open_descriptors(), before + 2);
  }
  EXPECT_EQ(handler_of(SIGTERM), test_handler);
  EXPECT_EQ(handler_of(SIGINT), test_handler);
  EXPECT_EQ(handler_of(SIGWINCH), SIG_DFL);
  EXPECT_EQ(handler_of(SIGHUP), SIG_IGN);
  EXPECT_EQ(open_descriptors(), before);
}

TEST(PosixTerminal, ASignalEndsAWaitAndDoesSoAgainForTheNextTerminal) {
  SignalScene scene;
  EmptyInput input;
  std::uint8_t buffer[16];
  for (int round = 0; round < 2; ++round) {
    PosixTerminal terminal(input.fds[0], input.fds[1]);
    EXPECT_EQ(terminal.read(buffer, sizeof buffer, 0).status, ReadStatus::Timeout);
    raise(SIGWINCH);
    EXPECT_EQ(terminal.read(buffer, sizeof buffer, 0).status, ReadStatus::Resized);
    raise(SIGTERM);
    ReadResult r = terminal.read(buffer, sizeof buffer, 0);
    EXPECT_EQ(r.status, ReadStatus::Stopped);
    EXPECT_EQ(r.signal, SIGTERM);
  }
}

}  // namespace
}  // namespace talvenor
