#include "driver/dos_text_file.h"

#include <unistd.h>

#include <cerrno>

namespace talvenor {

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

}  // namespace

void DosTextFile::write(std::string_view text) {
  for (char c : text) {
    if (c == '\n') buffer_ += '\r';
    buffer_ += c;
  }
  if (buffer_.size() >= kFlushSize) flush();
}

bool DosTextFile::flush() {
  std::size_t done = 0;
  while (error_ == 0 && done < buffer_.size()) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
  return error_ == 0;
}

}  // namespace talvenor
