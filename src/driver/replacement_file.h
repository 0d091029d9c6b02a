#pragma once

#include <sys/types.h>

#include <string>

namespace talvenor {

// A file that takes the place of NAME in a directory only once it has been
// written whole. The text goes to a temporary file beside NAME (".NAME.XXXXXX",
// a fresh name each run, so one left by a killed run is in nobody's way);
// commit() flushes it to disk, gives it NAME's permission bits and renames it
// over NAME. Until then, and whenever something fails, NAME stays as it was
// and the temporary is removed.
//
// NAME is written in place instead (created or truncated, as an ordinary
// open does) when it is a symbolic link or not a regular file, since
// replacing it would put a file where the link or the device was; and when
// the directory refuses a new entry but NAME itself may be written.
class ReplacementFile {
 public:
  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile();

  // false when the file cannot be created or written (see error()). A file
  // made anew gets `new_file_mode`, else the bits of an ordinary create.
  bool open(const std::string& directory, const std::string& name, mode_t new_file_mode);
  bool open(const std::string& directory, const std::string& name) {
    return open(directory, name, kOrdinaryCreate);
  }
  static constexpr mode_t kOrdinaryCreate = static_cast<mode_t>(-1);
  int fd() const { return fd_; }
  bool in_place() const { return in_place_; }

  // Makes what was written the file. false when that failed (see error()); a
  // temporary is then removed and NAME is as it was before.
  bool commit();
  // Gives up: NAME stays as it was (or, written in place, as far as it got).
  void abandon();

  // The errno of the failure, 0 when there was none.
  int error() const { return error_; }

 private:
  bool open_in_place();
  void remove_temporary();

  std::string target_;
  bool in_place_ = false;
  std::string temporary_;  // while the temporary file exists
  mode_t mode_ = 0;        // the permission bits the file ends with
  uid_t owner_ = 0;
  gid_t group_ = 0;
  bool keep_owner_ = false;
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace talvenor
