/*
 * Puts bytes under a name only while that name is free. The bytes go to a hidden temporary in the
 * same directory, link() then gives that file its final name, and the temporary name is removed.
 * Where link() is refused with an error such as EPERM, the target is created directly instead.
 * Finding the name taken is an ordinary outcome with error 0; a failure carries its errno.
 */
#include "driver/new_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "driver/file_writes.h"

namespace talvenor {

namespace {

NewFile failed(int error) { return {NewFile::Outcome::kFailed, error}; }

// Created with O_EXCL and written in place: for a file system without links.
NewFile write_exclusively(const std::string& target, std::string_view bytes) {
  int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return errno == EEXIST ? NewFile{NewFile::Outcome::kKept, 0} : failed(errno);
  const bool written = write_all(fd, bytes) && fsync(fd) == 0;
  // Saved before close() and unlink(), which may overwrite errno.
  const int error = errno;
  ::close(fd);
  // O_EXCL proves that this call created the file, so removing the partial one takes nothing of
  // anybody else's.
  if (!written) {
    ::unlink(target.c_str());
    return failed(error);
  }
  return {NewFile::Outcome::kWritten, 0};
}

}  // namespace

NewFile write_new_file(const std::string& directory, const std::string& name, std::string_view bytes) {
  return write_new_file(directory, name, [bytes] { return std::string(bytes); });
}

NewFile write_new_file(const std::string& directory, const std::string& name,
                       const std::function<std::string()>& make_bytes) {
  const std::string target = directory + "/" + name;
  struct stat st;
  // lstat() does not follow links, so even a dangling symbolic link counts as a name taken.
  if (lstat(target.c_str(), &st) == 0) return {NewFile::Outcome::kKept, 0};
  if (errno != ENOENT) return failed(errno);
  const std::string bytes = make_bytes();

  std::string temporary = directory + "/." + name + ".XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) return failed(errno);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  // mkstemp() creates the file readable by its owner alone, hence the fchmod(). The chain stops at
  // the first step that fails, so errno is that step's.
  bool written = write_all(fd, bytes) && fchmod(fd, created_file_mode()) == 0 && fsync(fd) == 0;
  int error = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temporary.c_str());
    return failed(error);
  }
  // link() takes no name that is there already: the check above and the
  // write cannot be raced into replacing a file.
  NewFile result{NewFile::Outcome::kWritten, 0};
  if (::link(temporary.c_str(), target.c_str()) != 0) {
    error = errno;
    if (error == EEXIST) result = {NewFile::Outcome::kKept, 0};
    else if (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK)
      result = write_exclusively(target, bytes);
    else result = failed(error);
  }
  ::unlink(temporary.c_str());
  if (result.outcome == NewFile::Outcome::kWritten) sync_directory(directory);
  return result;
}

}  // namespace talvenor
