#include "driver/program_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "console/console.h"
#include "console/log_display.h"
#include "console/program_stop.h"
#include "child_process.h"
#include "fake_terminal.h"
#include "generator/program.h"
#include "generator_fixture.h"
#include "temp_dir.h"

namespace talvenor {
namespace {

using testing::FakeTerminal;
using testing::TempDir;

// The console as a log, so its text can be compared whole.
struct LoggedRun {
  FakeTerminal keys;
  FakeTerminal out;
  LogDisplay display{out};
  Console console{keys, display};
  int status = 0;

  void generate(const TempDir& dir, const std::string& name, const FieldTable& fields) {
    try {
      generate_program_file(console, dir.path(), testing::view_of(name, fields, 1));
    } catch (const ProgramStop& stop) {
      status = stop.status;
    }
    console.finish();
  }
};

const FieldTable kFields = testing::make_fields({{"NAME", 'C', 20, 0}, {"NOTES", 'M', 10, 0}});

const std::string kPrepared = "\n\n\t\tTalvenor Preparing  => SHOP.PRG ";
const std::string kCompleted = kPrepared + "\n\n\t\tTalvenor Complete   => SHOP.PRG \n";
const std::string kNotOpened = "\n\t\tTarget SHOP.PRG Did Not Open Correctly\n";

// SHOP.PRG as the generator writes it for kFields.
std::string shop_program() {
  return testing::dos_text(testing::generated("SHOP", kFields, 1, write_program));
}

// Every name in the directory, hidden ones (a temporary) included.
std::set<std::string> entries(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    names.insert(e.path().filename().string());
  return names;
}

mode_t permission_bits(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

// The generation in a child process after `prepare` (which runs there
// first): the console's log comes back as its output, the run's status as
// its exit status.
testing::ChildOutcome generate_in_child(const TempDir& dir, const std::function<void()>& prepare) {
  return testing::run_in_child([&] {
    prepare();
    LoggedRun run;
    run.generate(dir, "SHOP", kFields);
    const std::string& log = run.out.output();
    if (::write(1, log.data(), log.size()) != static_cast<ssize_t>(log.size())) return 99;
    return run.status;
  });
}

// Without the privileges that let root write anywhere, so that a directory's
// or a file's permission bits count. The directory must then be open to all.
void become_an_ordinary_user() {
  if (geteuid() != 0) return;
  if (setgid(65534) != 0 || setuid(65534) != 0) _exit(98);
}

TEST(ProgramFile, IsWrittenInDosTextFormAndAnnounced) {
  TempDir dir;
  dir.write("SHOP.PRG", std::string(100000, 'x'));  // replaced without a question
  LoggedRun run;
  run.generate(dir, "SHOP", kFields);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.output(),
            "\n\n\t\tTalvenor Preparing  => SHOP.PRG "
            "\n\n\t\tTalvenor Complete   => SHOP.PRG \n");
  std::string file = dir.read("SHOP.PRG");
  EXPECT_EQ(file, shop_program());
  EXPECT_EQ(file.substr(0, 3), "\r\n*");
  EXPECT_EQ(file.substr(file.size() - 14), " source code\r\n");
  EXPECT_EQ(entries(dir), std::set<std::string>{"SHOP.PRG"});  // no temporary left
}

TEST(ProgramFile, ATargetThatCannotBeOpenedEndsWithStatusOneAndNoPreparing) {
  TempDir dir;
  ASSERT_EQ(mkdir(dir.file("SHOP.PRG").c_str(), 0755), 0);
  LoggedRun run;
  run.generate(dir, "SHOP", kFields);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.output(), kNotOpened);
  EXPECT_EQ(run.keys.reads(), 0);
}

TEST(ProgramFile, AFailedWriteIsReportedAndNeverCalledComplete) {
  TempDir dir;
  ASSERT_EQ(symlink("/dev/full", dir.file("SHOP.PRG").c_str()), 0);
  LoggedRun run;
  run.generate(dir, "SHOP", kFields);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.output(),
            "\n\n\t\tTalvenor Preparing  => SHOP.PRG "
            "\n\t\tTarget SHOP.PRG Was Not Written Completely: No space left on device\n");
  // Written through the link, as to any device: the link is still there.
  EXPECT_EQ(std::filesystem::read_symlink(dir.file("SHOP.PRG")), "/dev/full");
  EXPECT_EQ(entries(dir), std::set<std::string>{"SHOP.PRG"});
}

TEST(ProgramFile, AFailureInTheMiddleOfTheFileKeepsThePreviousProgramWhole) {
  TempDir dir;
  const std::string previous(100000, 'p');
  dir.write("SHOP.PRG", previous);
  ASSERT_EQ(chmod(dir.file("SHOP.PRG").c_str(), 0640), 0);
  const rlim_t limit = 4096;  // well inside the program text
  ASSERT_GT(shop_program().size(), 2 * limit);
  testing::ChildOutcome child = generate_in_child(dir, [limit] {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    struct rlimit rl = {limit, limit};
    setrlimit(RLIMIT_FSIZE, &rl);
  });
  EXPECT_EQ(child.status, 1);
  EXPECT_EQ(child.out, kPrepared + "\n\t\tTarget SHOP.PRG Was Not Written Completely: File too large\n");
  EXPECT_EQ(dir.read("SHOP.PRG"), previous);
  EXPECT_EQ(permission_bits(dir.file("SHOP.PRG")), 0640u);
  EXPECT_EQ(entries(dir), std::set<std::string>{"SHOP.PRG"});
}

TEST(ProgramFile, TheReplacementKeepsThePreviousPermissionBits) {
  for (mode_t mode : {0640, 0604, 0755, 0600, 0666}) {
    TempDir dir;
    dir.write("SHOP.PRG", "old");
    ASSERT_EQ(chmod(dir.file("SHOP.PRG").c_str(), mode), 0);
    LoggedRun run;
    run.generate(dir, "SHOP", kFields);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(dir.read("SHOP.PRG"), shop_program());
    EXPECT_EQ(permission_bits(dir.file("SHOP.PRG")), mode) << std::oct << mode;
  }
}

TEST(ProgramFile, ANewFileHasTheBitsOfAnOrdinaryCreate) {
  for (mode_t mask : {022, 027, 077}) {
    TempDir dir;
    mode_t saved = umask(mask);
    LoggedRun run;
    run.generate(dir, "SHOP", kFields);
    umask(saved);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(permission_bits(dir.file("SHOP.PRG")), 0666 & ~mask) << std::oct << mask;
  }
}

TEST(ProgramFile, ALinkToAFileIsWrittenThroughAndStaysALink) {
  TempDir dir;
  dir.write("REAL.TXT", "old");
  ASSERT_EQ(symlink("REAL.TXT", dir.file("SHOP.PRG").c_str()), 0);
  LoggedRun run;
  run.generate(dir, "SHOP", kFields);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.output(), kCompleted);
  EXPECT_EQ(std::filesystem::read_symlink(dir.file("SHOP.PRG")), "REAL.TXT");
  EXPECT_EQ(dir.read("REAL.TXT"), shop_program());
  EXPECT_EQ(entries(dir), (std::set<std::string>{"REAL.TXT", "SHOP.PRG"}));
}

TEST(ProgramFile, TemporariesLeftByAKilledRunDoNotStopALaterOne) {
  TempDir dir;
  const std::set<std::string> stale = {".SHOP.PRG.XXXXXX", ".SHOP.PRG.000000", ".SHOP.PRG.aB3dE9"};
  for (const std::string& name : stale) dir.write(name, "half a program");
  LoggedRun run;
  run.generate(dir, "SHOP", kFields);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(dir.read("SHOP.PRG"), shop_program());
  std::set<std::string> expected = stale;  // not this run's to remove
  expected.insert("SHOP.PRG");
  EXPECT_EQ(entries(dir), expected);
}

// A directory that takes no new entry: a writable program file there is
// written in place; with none there, or a read-only one, it cannot be opened.
TEST(ProgramFile, InAReadOnlyDirectoryAWritableFileIsWrittenInPlace) {
  struct Case {
    const char* what;
    bool previous;       // SHOP.PRG is there before the run
    mode_t file_mode;    // its permission bits
    int status;
    std::string log;
    bool replaced;       // SHOP.PRG holds the new program afterwards
  };
  const Case cases[] = {
      {"writable file", true, 0666, 0, kCompleted, true},
      {"no file", false, 0, 1, kNotOpened, false},
      {"read-only file", true, 0444, 1, kNotOpened, false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    if (c.previous) {
      dir.write("SHOP.PRG", "old");
      ASSERT_EQ(chmod(dir.file("SHOP.PRG").c_str(), c.file_mode), 0);
    }
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    testing::ChildOutcome child = generate_in_child(dir, become_an_ordinary_user);
    ASSERT_EQ(chmod(dir.path().c_str(), 0700), 0);
    EXPECT_EQ(child.status, c.status) << c.what;
    EXPECT_EQ(child.out, c.log) << c.what;
    if (c.previous) {
      EXPECT_EQ(dir.read("SHOP.PRG"), c.replaced ? shop_program() : "old") << c.what;
    }
    EXPECT_EQ(entries(dir), c.previous ? std::set<std::string>{"SHOP.PRG"} : std::set<std::string>{})
        << c.what;
  }
}

TEST(ProgramFile, AReadOnlyFileInAWritableDirectoryIsNotReplaced) {
  TempDir dir;
  dir.write("SHOP.PRG", "old");
  ASSERT_EQ(chmod(dir.file("SHOP.PRG").c_str(), 0444), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
  testing::ChildOutcome child = generate_in_child(dir, become_an_ordinary_user);
  EXPECT_EQ(child.status, 1);
  EXPECT_EQ(child.out, kNotOpened);
  EXPECT_EQ(dir.read("SHOP.PRG"), "old");
  EXPECT_EQ(entries(dir), std::set<std::string>{"SHOP.PRG"});
}

}  // namespace
}  // namespace talvenor
