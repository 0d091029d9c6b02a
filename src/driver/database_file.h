#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// The bytes of a database held in memory (tests, fuzzing).
class MemoryDatabaseFile : public DatabaseFile {
 public:
  explicit MemoryDatabaseFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  long read(std::uint8_t* buffer, std::size_t size) override;
  void close() override { ++closes_; }
  int closes() const { return closes_; }
  std::size_t bytes_read() const { return offset_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  int closes_ = 0;
};

}  // namespace talvenor
