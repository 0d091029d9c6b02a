#include "driver/replacement_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "driver/file_writes.h"

namespace talvenor {

namespace {

constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;

}  // namespace

ReplacementFile::~ReplacementFile() { abandon(); }

bool ReplacementFile::open_in_place() {
  in_place_ = true;
  fd_ = ::open(target_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd_ < 0) error_ = errno;
  return fd_ >= 0;
}

bool ReplacementFile::open(const std::string& directory, const std::string& name,
                           mode_t new_file_mode) {
  target_ = directory + "/" + name;
  struct stat st;
  if (lstat(target_.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return open_in_place();
    // A file that could not be opened for writing is not replaced either.
    int probe = ::open(target_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (probe < 0) {
      error_ = errno;
      return false;
    }
    ::close(probe);
    mode_ = st.st_mode & kPermissionBits;
    owner_ = st.st_uid;
    group_ = st.st_gid;
    keep_owner_ = true;
  } else {
    mode_ = new_file_mode == kOrdinaryCreate ? created_file_mode() : new_file_mode & kPermissionBits;
  }

  std::string::size_type slash = target_.rfind('/');
  std::string pattern = target_.substr(0, slash + 1) + "." + target_.substr(slash + 1) + ".XXXXXX";
  fd_ = mkstemp(pattern.data());
  if (fd_ < 0) {
    // The directory takes no new entry, but the file itself may be written.
    if (errno == EACCES || errno == EPERM) return open_in_place();
    error_ = errno;
    return false;
  }
  fcntl(fd_, F_SETFD, FD_CLOEXEC);
  temporary_ = pattern;
  return true;
}

bool ReplacementFile::commit() {
  if (fd_ < 0) return false;
  if (!in_place()) {
    // Owner and permission bits are kept where the system lets us; a file
    // system that keeps none has nothing to keep.
    if (keep_owner_) (void)!fchown(fd_, owner_, group_);
    (void)fchmod(fd_, mode_);
    // EINVAL: a file system that has nothing to sync.
    if (fsync(fd_) != 0 && errno != EINVAL) error_ = errno;
  }
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  if (in_place()) return error_ == 0;
  if (error_ == 0 && rename(temporary_.c_str(), target_.c_str()) != 0) error_ = errno;
  if (error_ != 0) {
    remove_temporary();
    return false;
  }
  temporary_.clear();
  // The directory entry of the rename reaches the disk too.
  const std::string::size_type slash = target_.rfind('/');
  sync_directory(slash == std::string::npos ? "." : target_.substr(0, slash + 1));
  return true;
}

void ReplacementFile::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  remove_temporary();
}

void ReplacementFile::remove_temporary() {
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace talvenor
