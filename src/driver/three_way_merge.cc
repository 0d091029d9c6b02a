/*
 * Merges three texts held in memory by running GNU diff3 as a child process. The texts go to files
 * in a scratch folder, the child's standard output comes back through a pipe, and the exit status
 * decides whether what was read counts as a merge. The folder lives until merge_three_way returns,
 * so the files are still there while the child reads them. The first marks in the merged text are
 * then turned into line numbers.
 */
#include "driver/three_way_merge.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "driver/file_writes.h"

extern char** environ;

namespace talvenor {

namespace {

constexpr const char* kConflictStart = "<<<<<<< ";

// A folder of its own for the three inputs, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; otherwise the folder would be asked for directly under the
    // root.
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                          "/talvenor-merge.XXXXXX";
    // mkdtemp puts the real name into `pattern` itself, so it is copied only afterwards. On
    // failure path_ stays empty, which made() and the destructor go by.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    // The files go first, since rmdir removes only an empty folder.
    for (const std::string& file : files_) ::unlink(file.c_str());
    if (!path_.empty()) ::rmdir(path_.c_str());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool made() const { return !path_.empty(); }
  // The file `name` in the folder holding `text`; empty when it cannot be written.
  std::string write(const char* name, const std::string& text) {
    const std::string file = path_ + "/" + name;
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return {};
    // Noted before anything is written, so that a file written only in part is removed too.
    files_.push_back(file);
    const bool whole = write_all(fd, text);
    // close stands first in the condition, so the descriptor is closed even after a short write.
    return ::close(fd) == 0 && whole ? file : std::string();
  }

 private:
  std::string path_;
  std::vector<std::string> files_;
};

std::vector<int> conflict_lines(const std::string& text) {
  std::vector<int> lines;
  int line = 1;
  for (std::size_t at = 0; at < text.size(); ++line) {
    if (text.compare(at, std::strlen(kConflictStart), kConflictStart) == 0) lines.push_back(line);
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

}  // namespace

MergeOutcome merge_three_way(const std::string& base, const std::string& mine,
                             const std::string& theirs, const std::string& mine_label,
                             const std::string& theirs_label) {
  MergeOutcome outcome;
  ScratchFolder folder;
  if (!folder.made()) {
    outcome.trouble = std::string("no folder for the merge: ") + std::strerror(errno);
    return outcome;
  }
  const std::string mine_file = folder.write("mine", mine);
  const std::string base_file = folder.write("base", base);
  const std::string theirs_file = folder.write("theirs", theirs);
  if (mine_file.empty() || base_file.empty() || theirs_file.empty()) {
    outcome.trouble = std::string("the texts to merge cannot be written: ") + std::strerror(errno);
    return outcome;
  }

  // -m: the merged text; -E: only the changes that overlap are marked (one
  // made alike on both sides is taken). No shell: the arguments are passed
  // as they are.
  const std::string base_label = "as Talvenor wrote it before";
  // diff3 takes its files as mine, base, theirs, and gives the labels to them in that same order.
  const char* argv[] = {"diff3",          "-m",
                        "-E",             "-L",
                        mine_label.c_str(), "-L",
                        base_label.c_str(), "-L",
                        theirs_label.c_str(), mine_file.c_str(),
                        base_file.c_str(), theirs_file.c_str(),
                        nullptr};
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) {
    outcome.trouble = std::string("no pipe for diff3: ") + std::strerror(errno);
    return outcome;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "diff3", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    // posix_spawnp returns its error number, so that is what strerror gets here and not errno.
    outcome.trouble = std::string("diff3 (GNU diffutils) cannot be run: ") + std::strerror(spawned);
    return outcome;
  }
  // Read before the wait: a merge larger than the pipe holds would leave diff3 blocked in its
  // write while this side waited for it to end.
  read_all(out[0], outcome.text);
  ::close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // diff3's status: 0 merged, 1 merged with conflicts, 2 trouble.
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
    outcome.trouble = WIFEXITED(status) && WEXITSTATUS(status) == 127
                          ? "diff3 (GNU diffutils) is not on PATH"
                          : "diff3 could not merge the texts";
    outcome.text.clear();
    return outcome;
  }
  // Set for status 1 as well, so a caller learns of conflicts from conflict_lines alone.
  outcome.merged = true;
  outcome.conflict_lines = conflict_lines(outcome.text);
  return outcome;
}

}  // namespace talvenor
