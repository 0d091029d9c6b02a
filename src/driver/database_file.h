#pragma once

#include <cstddef>
#include <cstdint>

namespace talvenor {

// The open database file, as the structure reader sees it: a byte stream
// read from its first byte, closed once.
class DatabaseFile {
 public:
  virtual ~DatabaseFile() = default;
  // Reads up to `size` bytes; returns how many came, 0 at the end, -1 on failure.
  virtual long read(std::uint8_t* buffer, std::size_t size) = 0;
  virtual void close() = 0;
};

}  // namespace talvenor
