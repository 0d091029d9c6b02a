#include "driver/dos_text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace talvenor {

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

}  // namespace

DosTextFile::~DosTextFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool DosTextFile::open(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd_ < 0) error_ = errno;
  return fd_ >= 0;
}

void DosTextFile::write(std::string_view text) {
  for (char c : text) {
    if (c == '\n') buffer_ += '\r';
    buffer_ += c;
  }
  if (buffer_.size() >= kFlushSize) flush();
}

void DosTextFile::flush() {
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
}

bool DosTextFile::close() {
  if (fd_ < 0) return false;
  flush();
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  return error_ == 0;
}

}  // namespace talvenor
