#include "console/posix_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>

namespace talvenor {

namespace {

// Output beyond this is written out at once rather than kept.
constexpr std::size_t kOutputBufferLimit = 1 << 16;
// Room for a screen of text with its colours, taken once: the output does
// not move as it grows.
constexpr std::size_t kOutputRoom = 8 * 1024;

// Read end, then write end; -1 means that no pipe is open, which install_handlers(), on_signal()
// and read() test for.
int g_signal_pipe[2] = {-1, -1};

// The signals the terminal takes over, and what was there before.
constexpr int kHandledSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGWINCH};
constexpr std::size_t kHandledCount = sizeof kHandledSignals / sizeof kHandledSignals[0];
struct sigaction g_previous[kHandledCount];
bool g_replaced[kHandledCount] = {};

// Runs in the middle of other code, so it keeps to write(), which is allowed in a handler, and
// puts errno back for the code it interrupted.
void on_signal(int signo) {
  int saved = errno;
  unsigned char byte = static_cast<unsigned char>(signo);
  if (g_signal_pipe[1] >= 0) (void)!::write(g_signal_pipe[1], &byte, 1);
  errno = saved;
}

// Returns true when this call installed them (and so must remove them).
bool install_handlers() {
  if (g_signal_pipe[0] >= 0) return false;
  if (pipe(g_signal_pipe) != 0) return false;
  for (int fd : g_signal_pipe) {
    // Neither end may block: the handler would hang on a full pipe, read() on an empty one.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  for (std::size_t i = 0; i < kHandledCount; ++i) {
    int s = kHandledSignals[i];
    g_replaced[i] = false;
    if (sigaction(s, nullptr, &g_previous[i]) != 0) continue;
    // A signal ignored by whoever started us (nohup, a background job) stays ignored.
    if (g_previous[i].sa_handler == SIG_IGN && s != SIGWINCH) continue;
    g_replaced[i] = sigaction(s, &sa, nullptr) == 0;
  }
  return true;
}

// The handlers first, so that none is left writing into a closed pipe.
void remove_handlers() {
  for (std::size_t i = 0; i < kHandledCount; ++i) {
    if (g_replaced[i]) sigaction(kHandledSignals[i], &g_previous[i], nullptr);
    g_replaced[i] = false;
  }
  for (int& fd : g_signal_pipe) {
    ::close(fd);
    fd = -1;
  }
}

struct termios g_saved;
int g_raw_fd = -1;

// Called by the destructor and again at exit; clearing g_raw_fd makes the second call do nothing.
void restore_terminal() {
  if (g_raw_fd >= 0) tcsetattr(g_raw_fd, TCSADRAIN, &g_saved);
  g_raw_fd = -1;
}

}  // namespace

bool is_terminal(int fd) { return isatty(fd) == 1; }

PosixTerminal::PosixTerminal(int input_fd, int output_fd)
    : in_(input_fd), out_(output_fd), in_is_terminal_(is_terminal(input_fd)),
      owns_handlers_(install_handlers()) {
  pending_.reserve(kOutputRoom);
}

PosixTerminal::~PosixTerminal() {
  flush();
  if (owns_handlers_) remove_handlers();
}

bool PosixTerminal::write(std::string_view bytes) {
  if (output_failed_) return false;
  pending_.append(bytes);
  if (pending_.size() >= kOutputBufferLimit) return flush();
  return true;
}

// A short write leaves the rest for the next round: 60 of 100 bytes sent leaves a view of 40. An
// error other than EINTR is remembered for good, and the kept bytes are dropped.
bool PosixTerminal::flush() {
  std::string_view bytes = pending_;
  while (!bytes.empty() && !output_failed_) {
    ssize_t n = ::write(out_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) output_failed_ = true;
    else bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  pending_.clear();
  return !output_failed_;
}

ReadResult PosixTerminal::read(std::uint8_t* buffer, std::size_t capacity, int timeout_ms) {
  flush();  // what waits for a key must be on the screen
  for (;;) {
    struct pollfd fds[2] = {{in_, POLLIN, 0}, {g_signal_pipe[0], POLLIN, 0}};
    int ready = poll(fds, g_signal_pipe[0] >= 0 ? 2 : 1, timeout_ms);
    if (ready < 0 && errno == EINTR) continue;  // the pipe says which signal
    if (ready < 0) return {ReadStatus::Ended, 0, 0};
    // Signals come before input, one for each call; further ones stay in the pipe for the next
    // read().
    if (ready > 0 && (fds[1].revents & POLLIN)) {
      unsigned char signo = 0;
      if (::read(g_signal_pipe[0], &signo, 1) == 1) {
        if (signo == SIGWINCH) return {ReadStatus::Resized, 0, 0};
        return {ReadStatus::Stopped, 0, signo};
      }
    }
    if (ready == 0) return {ReadStatus::Timeout, 0, 0};
    if (fds[0].revents & POLLNVAL) return {ReadStatus::Ended, 0, 0};
    // A hang-up still goes through ::read(), because bytes may be left to collect; a count of 0
    // then means the end, so `capacity` must not be 0.
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      ssize_t n = ::read(in_, buffer, capacity);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) return {ReadStatus::Ended, 0, 0};
      return {ReadStatus::Data, static_cast<std::size_t>(n), 0};
    }
  }
}

TerminalSize PosixTerminal::size() const {
  struct winsize ws {};
  if (ioctl(out_, TIOCGWINSZ, &ws) != 0) return {};
  return {ws.ws_row, ws.ws_col};
}

RawMode::RawMode(int fd) {
  // g_raw_fd is tested first so that a second RawMode cannot overwrite g_saved with settings that
  // are already raw.
  if (g_raw_fd >= 0 || tcgetattr(fd, &g_saved) != 0) return;
  struct termios raw = g_saved;
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSADRAIN, &raw) != 0) return;
  g_raw_fd = fd;
  active_ = true;
  static bool registered = false;
  if (!registered) registered = std::atexit(restore_terminal) == 0;
}

RawMode::~RawMode() {
  if (active_) restore_terminal();
}

}  // namespace talvenor
