/*
 * Finds and opens files of one directory by name, ignoring letter case where needed. The lookups
 * share entry_names, whose sorted list keeps the file system's own order from affecting a result.
 * open_database_file tries the exact name first, scans only when that is absent, and passes its
 * descriptor to an FdDatabaseFile, which then owns it.
 */
#include "driver/database_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "records/ascii_case.h"

namespace talvenor {

namespace {

// A directory that cannot be opened gives an empty list, so callers see it as one without entries.
std::vector<std::string> entry_names(const std::string& directory) {
  std::vector<std::string> names;
  DIR* dir = opendir(directory.c_str());
  if (!dir) return names;
  while (dirent* e = readdir(dir)) names.emplace_back(e->d_name);
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool is_regular_file(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

class FdDatabaseFile : public DatabaseFile {
 public:
  explicit FdDatabaseFile(int fd) : fd_(fd) {}
  ~FdDatabaseFile() override { close(); }
  long read(std::uint8_t* buffer, std::size_t size) override {
    for (;;) {
      ssize_t n = ::read(fd_, buffer, size);
      if (n < 0 && errno == EINTR) continue;
      return static_cast<long>(n);
    }
  }
  void close() override {
    // Clearing fd_ lets the destructor follow an explicit close without closing a number that may
    // since belong to another file.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

}  // namespace

std::vector<std::string> list_database_files(const std::string& directory) {
  std::vector<std::string> found;
  for (const std::string& name : entry_names(directory)) {
    // The length test must precede the substr below: for a three-letter name, size() - 4 would
    // wrap and substr would throw.
    if (name.empty() || name[0] == '.' || name.size() < 4) continue;
    if (!same_ignoring_case(name.substr(name.size() - 4), ".DBF")) continue;
    if (is_regular_file(directory + "/" + name)) found.push_back(name);
  }
  return found;
}

std::vector<std::string> find_ignoring_case(const std::string& directory,
                                            const std::vector<std::string>& names) {
  std::vector<std::string> matches(names.size());
  std::vector<bool> exact(names.size(), false);
  for (const std::string& entry : entry_names(directory)) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (exact[i]) continue;
      if (entry == names[i]) {
        matches[i] = entry;
        // An exact match replaces an earlier loose one and settles the name: for "a.dbf", "A.DBF"
        // sorts first and is taken, then "a.dbf" overrides it.
        exact[i] = true;
      } else if (matches[i].empty() && same_ignoring_case(entry, names[i])) {
        matches[i] = entry;
      }
    }
  }
  return matches;
}

std::unique_ptr<DatabaseFile> open_database_file(const std::string& directory,
                                                 const std::string& file_name,
                                                 std::string* opened_name) {
  if (file_name.empty() || file_name.find('/') != std::string::npos) return nullptr;
  std::string name = file_name;
  struct stat st;
  // lstat does not follow links, so a dangling link of the exact name counts as present and stops
  // the search for other spellings.
  if (lstat((directory + "/" + name).c_str(), &st) != 0) {
    if (errno != ENOENT) return nullptr;
    std::string match;
    int matches = 0;
    for (const std::string& entry : entry_names(directory)) {
      if (same_ignoring_case(entry, file_name)) {
        match = entry;
        ++matches;
      }
    }
    // With "Data.dbf" and "DATA.DBF" both there, a request for "data.dbf" is ambiguous and opens
    // neither.
    if (matches != 1) return nullptr;
    name = match;
  }
  // O_NONBLOCK so that a FIFO in the way cannot hold the open; only a regular
  // file is kept, and regular files do not care about the flag.
  int fd = ::open((directory + "/" + name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return nullptr;
  // Checked on the descriptor, so the answer concerns the file actually opened, even if the name
  // has changed hands since.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  if (opened_name != nullptr) *opened_name = name;
  return std::make_unique<FdDatabaseFile>(fd);
}

}  // namespace talvenor
