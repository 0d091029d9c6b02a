#pragma once

// A database file held in memory, for tests and fuzzing: it counts its reads
// and closes and how far it was read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "driver/database_file.h"

namespace talvenor::testing {

class MemoryDatabaseFile : public DatabaseFile {
 public:
  explicit MemoryDatabaseFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  long read(std::uint8_t* buffer, std::size_t size) override {
    ++reads_;
    std::size_t n = std::min(size, bytes_.size() - offset_);
    if (n) std::memcpy(buffer, bytes_.data() + offset_, n);
    offset_ += n;
    return static_cast<long>(n);
  }
  void close() override { ++closes_; }

  int closes() const { return closes_; }
  int reads() const { return reads_; }
  std::size_t bytes_read() const { return offset_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  int reads_ = 0;
  int closes_ = 0;
};

}  // namespace talvenor::testing
