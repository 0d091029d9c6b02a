#include "driver/dos_text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "driver/file_writes.h"

namespace talvenor {

namespace {

// Larger than any program file the generator writes, so that it goes out in
// one write.
constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

DosTextFile::DosTextFile(int fd) : fd_(fd), buffer_(new char[kBufferSize]) {}

void DosTextFile::put(const char* bytes, std::size_t count) {
  while (count > 0) {
    if (used_ == kBufferSize) flush();
    std::size_t n = std::min(count, kBufferSize - used_);
    std::memcpy(buffer_.get() + used_, bytes, n);
    used_ += n;
    bytes += n;
    count -= n;
  }
}

void DosTextFile::write(std::string_view text) {
  // Whole runs between line feeds at a time.
  for (;;) {
    const void* lf = std::memchr(text.data(), '\n', text.size());
    if (!lf) break;
    std::size_t line = static_cast<std::size_t>(static_cast<const char*>(lf) - text.data());
    put(text.data(), line);
    put("\r\n", 2);
    text.remove_prefix(line + 1);
  }
  put(text.data(), text.size());
}

bool DosTextFile::flush() {
  if (error_ == 0 && !write_all(fd_, std::string_view(buffer_.get(), used_))) error_ = errno;
  used_ = 0;
  return error_ == 0;
}

}  // namespace talvenor
