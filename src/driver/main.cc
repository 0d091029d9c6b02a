// talvenor: the program entry. Chooses the console backends from what
// standard input and output are, runs, and restores the terminal.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/exit_status.h"
#include "console/log_display.h"
#include "console/posix_terminal.h"
#include "console/terminal_display.h"
#include "driver/command_line.h"
#include "driver/run.h"
#include "driver/usage.h"
#include "records/vendor.h"

namespace talvenor {
namespace {

// A closed standard stream would be taken by the next file opened, and the
// program would read its keys from that: give each one /dev/null instead.
void open_standard_streams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
}

// The run on standard input and output. The terminal is put back as it was
// (output written out, signal handlers restored, raw mode off, in this order)
// however this ends, an exception included; the display is finished whenever
// the run came back.
RunResult run_on_standard_streams(const CommandLine& command) {
  std::unique_ptr<RawMode> raw;
  if (is_terminal(STDIN_FILENO)) raw = std::make_unique<RawMode>(STDIN_FILENO);
  PosixTerminal terminal(STDIN_FILENO, STDOUT_FILENO);
  std::unique_ptr<Display> display;
  if (is_terminal(STDOUT_FILENO)) display = std::make_unique<TerminalDisplay>(terminal);
  else display = std::make_unique<LogDisplay>(terminal);

  Console console(terminal, *display);
  RunOptions options;
  options.target = command.target;
  options.program_only = command.program_only;
  options.replace = command.replace;
  options.index_field = command.index_field;
  RunResult result;
  if (command.operands.empty()) result = run_talvenor(console, {}, ".", options);
  // One program for each name, in order; the status is the highest, and a
  // signal ends them all.
  for (const std::string& operand : command.operands) {
    const NamedDatabase named = split_database_operand(operand);
    const RunResult run = run_talvenor(console, {named.name}, named.directory, options);
    if (run.status > result.status) result.status = run.status;
    if (!run.message.empty())
      result.message += (result.message.empty() ? "" : "\n") + run.message;
    if (run.status > 128) break;
  }
  console.finish();
  terminal.flush();
  return result;
}

}  // namespace
}  // namespace talvenor

int main(int argc, char** argv) {
  using namespace talvenor;
  RunResult result;
  try {
    open_standard_streams();
    CommandLine command = parse_command_line(argc, argv);
    switch (command.action) {
      case CommandLine::Action::Help:
        std::fputs(kUsage, stdout);
        return kExitOk;
      case CommandLine::Action::Version:
        std::printf("talvenor %s %s\n", kVersion, kCopyright);
        return kExitOk;
      case CommandLine::Action::Misused:
        std::fprintf(stderr, "%s\n%s", command.message.c_str(), kUsage);
        return kExitUsage;
      case CommandLine::Action::Run:
        break;
    }
    // A closed output must not kill the run before the program file is written.
    signal(SIGPIPE, SIG_IGN);
    result = run_on_standard_streams(command);
  } catch (const std::exception& e) {
    result = internal_error(e.what());
  } catch (...) {
    result = internal_error("an exception of unknown type");
  }
  if (!result.message.empty()) {
    // One write, as fprintf made it, without starting printf's formatter
    // for it alone.
    std::string line = result.message.c_str();
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  return result.status;
}
