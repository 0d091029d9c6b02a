#pragma once

// Runs a piece of a test, or the program itself, in a child process, with
// its standard output and standard error caught and its standard input
// empty: for what must not happen in the test's own process (resource
// limits, other users, exec).

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace talvenor::testing {

struct ChildOutcome {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

// `body` runs in the child; its result is the child's exit status.
inline ChildOutcome run_in_child(const std::function<int()>& body) {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {null, out[0], out[1], err[0], err[1]}) close(fd);
    _exit(body());
  }
  close(out[1]);
  close(err[1]);
  ChildOutcome outcome;
  struct pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[2] = {&outcome.out, &outcome.err};
  int open_pipes = 2;
  while (open_pipes > 0 && poll(fds, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }
  int wstatus = 0;
  if (pid < 0 || waitpid(pid, &wstatus, 0) != pid) return outcome;
  if (WIFEXITED(wstatus)) outcome.status = WEXITSTATUS(wstatus);
  else if (WIFSIGNALED(wstatus)) outcome.status = 128 + WTERMSIG(wstatus);
  return outcome;
}

// The program with `args`, run in `directory` (the current one when empty).
inline ChildOutcome run_program(const std::string& binary, const std::vector<std::string>& args,
                                const std::string& directory = {}) {
  return run_in_child([&] {
    if (!directory.empty() && chdir(directory.c_str()) != 0) return 126;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    return 127;
  });
}

}  // namespace talvenor::testing
