#pragma once

#include <string>

#include "generator/program_writer.h"

namespace talvenor {

// The program file in DOS text form: every line feed stored as carriage
// return and line feed, nothing else added. Every write, the flush and the
// close are checked; the first failure is kept.
class DosTextFile : public OutputSink {
 public:
  DosTextFile() = default;
  DosTextFile(const DosTextFile&) = delete;
  DosTextFile& operator=(const DosTextFile&) = delete;
  ~DosTextFile() override;

  // Creates the file or truncates it to empty, as "w+" does.
  bool open(const std::string& path);
  void write(std::string_view text) override;
  // Flushes and closes; true when everything written is in the file.
  bool close();
  // The errno of the first failure, 0 when there was none.
  int error() const { return error_; }

 private:
  void flush();

  int fd_ = -1;
  std::string buffer_;
  int error_ = 0;
};

}  // namespace talvenor
