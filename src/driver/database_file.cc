/*
 * Copies successive pieces of the bytes held in memory, shorter at the end and then 0.
 */
#include "driver/database_file.h"

#include <algorithm>
#include <cstring>

namespace talvenor {

long MemoryDatabaseFile::read(std::uint8_t* buffer, std::size_t size) {
  std::size_t n = std::min(size, bytes_.size() - offset_);
  if (n) std::memcpy(buffer, bytes_.data() + offset_, n);
  offset_ += n;
  return static_cast<long>(n);
}

}  // namespace talvenor
