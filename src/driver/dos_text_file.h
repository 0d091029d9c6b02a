#pragma once

#include <cstddef>
#include <memory>

#include "generator/program_writer.h"

namespace talvenor {

// Program text in DOS text form on an open file: every line feed stored as
// carriage return and line feed, nothing else added. Every write is checked;
// the first failure is kept and nothing more is written after it. The file
// descriptor stays its owner's.
class DosTextFile : public OutputSink {
 public:
  explicit DosTextFile(int fd);
  DosTextFile(const DosTextFile&) = delete;
  DosTextFile& operator=(const DosTextFile&) = delete;

  void write(std::string_view text) override;
  // Writes out what is still buffered; true when everything written so far
  // is in the file.
  bool flush();
  // The errno of the first failure, 0 when there was none.
  int error() const { return error_; }

 private:
  void put(const char* bytes, std::size_t count);

  int fd_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  int error_ = 0;
};

}  // namespace talvenor
