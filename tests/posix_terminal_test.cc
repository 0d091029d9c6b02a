/*
 * Runs PosixTerminal on pipes instead of a real terminal and checks its signal handling, buffered
 * output and cleanup. Signal handlers belong to the whole process, so SignalScene sets known ones
 * before a terminal is built and resets them after it is gone. Terminals live in inner blocks or
 * loop bodies because much of what is checked happens when they are destroyed.
 */
#include "console/posix_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <string>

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

// fcntl fails on a number that is not open, so this counts the open descriptors below 1024.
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
  // The write end stays open too: with it closed, a read would meet the end of input instead of
  // timing out.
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
    // The two extra descriptors are the ends of the terminal's own pipe.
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
  // The second round shows that a stop recorded for the first terminal doesn't carry over: its
  // first read must time out again.
  for (int round = 0; round < 2; ++round) {
    PosixTerminal terminal(input.fds[0], input.fds[1]);
    EXPECT_EQ(terminal.read(buffer, sizeof buffer, 0).status, ReadStatus::Timeout);
    // raise returns only after the handler has run, so the read that follows finds the signal
    // already noted.
    raise(SIGWINCH);
    EXPECT_EQ(terminal.read(buffer, sizeof buffer, 0).status, ReadStatus::Resized);
    raise(SIGTERM);
    ReadResult r = terminal.read(buffer, sizeof buffer, 0);
    EXPECT_EQ(r.status, ReadStatus::Stopped);
    EXPECT_EQ(r.signal, SIGTERM);
  }
}

// What has reached the other end of a pipe so far.
std::string pending_in(int fd) {
  std::string text;
  char buffer[4096];
  struct pollfd p = {fd, POLLIN, 0};
  // The zero timeout makes poll return at once on an empty pipe, where a bare read would block.
  while (poll(&p, 1, 0) == 1 && (p.revents & POLLIN)) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

TEST(PosixTerminal, OutputWaitsForTheNextWaitForInputAFlushOrTheEnd) {
  EmptyInput input;
  int screen[2];
  ASSERT_EQ(pipe(screen), 0);
  std::uint8_t buffer[16];
  {
    PosixTerminal terminal(input.fds[0], screen[1]);
    EXPECT_TRUE(terminal.write("\x1b[1;1H"));
    EXPECT_TRUE(terminal.write("one"));
    EXPECT_EQ(pending_in(screen[0]), "");
    terminal.read(buffer, sizeof buffer, 0);
    EXPECT_EQ(pending_in(screen[0]), "\x1b[1;1Hone");
    EXPECT_TRUE(terminal.write("two"));
    EXPECT_EQ(pending_in(screen[0]), "");
    EXPECT_TRUE(terminal.flush());
    EXPECT_EQ(pending_in(screen[0]), "two");
    // Left unflushed on purpose: the destructor has to send it.
    EXPECT_TRUE(terminal.write("three"));
  }
  EXPECT_EQ(pending_in(screen[0]), "three");
  close(screen[0]);
  close(screen[1]);
}

TEST(PosixTerminal, OutputThatCannotBeWrittenIsReportedAndDropped) {
  EmptyInput input;
  int screen[2];
  ASSERT_EQ(pipe(screen), 0);
  close(screen[0]);  // nobody reads: EPIPE (SIGPIPE ignored here as in the program)
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  {
    PosixTerminal terminal(input.fds[0], screen[1]);
    // This write succeeds because the text is only buffered; the broken pipe shows at the flush,
    // and later writes then fail at once.
    EXPECT_TRUE(terminal.write("lost"));
    EXPECT_FALSE(terminal.flush());
    EXPECT_FALSE(terminal.write("after"));
  }
  sigaction(SIGPIPE, &previous, nullptr);
  close(screen[1]);
}

}  // namespace
}  // namespace talvenor
