#include "driver/new_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace talvenor {

namespace {

// What an ordinary create gives a new file: 0666 less the umask.
mode_t created_file_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH) & ~mask;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

NewFile failed(int error) { return {NewFile::Outcome::kFailed, error}; }

// The new directory entry reaches the disk too; a directory that cannot be
// synced leaves the file whole all the same.
void sync_directory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)fsync(fd);
  ::close(fd);
}

// Created with O_EXCL and written in place: for a file system without links.
NewFile write_exclusively(const std::string& target, std::string_view bytes) {
  int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return errno == EEXIST ? NewFile{NewFile::Outcome::kKept, 0} : failed(errno);
  const bool written = write_all(fd, bytes) && fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  if (!written) {
    ::unlink(target.c_str());
    return failed(error);
  }
  return {NewFile::Outcome::kWritten, 0};
}

}  // namespace

NewFile write_new_file(const std::string& directory, const std::string& name, std::string_view bytes) {
  const std::string target = directory + "/" + name;
  struct stat st;
  if (lstat(target.c_str(), &st) == 0) return {NewFile::Outcome::kKept, 0};
  if (errno != ENOENT) return failed(errno);

  std::string temporary = directory + "/." + name + ".XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) return failed(errno);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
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
