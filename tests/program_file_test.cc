#include "driver/program_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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
  ProgramFileOutcome outcome;
  std::string stop_message;

  void generate(const TempDir& dir, const std::string& name, const FieldTable& fields,
                const ProgramFileOptions& options = {}) {
    try {
      outcome = generate_program_file(console, dir.path(), testing::view_of(name, fields, 1), options);
    } catch (const ProgramStop& stop) {
      status = stop.status;
      stop_message = stop.message;
    }
    console.finish();
  }
};

const FieldTable kFields = testing::make_fields({{"NAME", 'C', 20, 0}, {"NOTES", 'M', 10, 0}});

const std::string kPrepared = "\n\n\t\tTalvenor Preparing  => SHOP.PRG ";
const std::string kCompleted = kPrepared + "\n\n\t\tTalvenor Complete   => SHOP.PRG \n";
const std::string kNotOpened = "\n\t\tTarget SHOP.PRG Did Not Open Correctly\n";

// SHOP.PRG as the generator writes it for kFields (or `fields`).
std::string shop_program(const FieldTable& fields = kFields) {
  return testing::dos_text(testing::generated("SHOP", fields, 1, write_program));
}

// The record of the text Talvenor wrote, beside the program.
const std::string kRecord = ".SHOP.PRG.talvenor";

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

TEST(ProgramFile, IsWrittenInDosTextFormAndAnnouncedWithTheRecordOfItsText) {
  TempDir dir;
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
  EXPECT_EQ(dir.read(kRecord), file);
  EXPECT_TRUE(run.outcome.lines.empty());
  EXPECT_EQ(entries(dir), (std::set<std::string>{"SHOP.PRG", kRecord}));  // no temporary left
}

// A program Talvenor did not write (or wrote before it kept a record) is
// kept as NAME.BAK and replaced; one it would write as it is stays as it
// is, with no backup.
TEST(ProgramFile, AProgramWithNoRecordIsKeptAsTheBackupAndReplaced) {
  TempDir dir;
  const std::string theirs(100000, 'x');
  dir.write("SHOP.PRG", theirs);
  LoggedRun run;
  run.generate(dir, "SHOP", kFields);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(dir.read("SHOP.PRG"), shop_program());
  EXPECT_EQ(dir.read("SHOP.BAK"), theirs);
  EXPECT_EQ(run.outcome.lines,
            std::vector<std::string>{
                "SHOP.PRG has no record of the text Talvenor wrote (.SHOP.PRG.talvenor), so no change "
                "of yours could be told apart: the file as it was is SHOP.BAK, and the new program "
                "replaces it"});

  LoggedRun again;
  again.generate(dir, "SHOP", kFields);
  EXPECT_EQ(again.status, 0);
  EXPECT_TRUE(again.outcome.lines.empty());
  EXPECT_EQ(dir.read("SHOP.PRG"), shop_program());
  EXPECT_EQ(dir.read("SHOP.BAK"), theirs);  // not this run's: nothing of the user's was replaced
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

// The backup is written whole first; the program fails: each file is whole,
// old or new.
TEST(ProgramFile, AFailureInTheMiddleOfTheFileKeepsThePreviousProgramWhole) {
  TempDir dir;
  const std::string previous(1000, 'p');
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
  EXPECT_EQ(dir.read("SHOP.BAK"), previous);
  EXPECT_EQ(permission_bits(dir.file("SHOP.PRG")), 0640u);
  EXPECT_EQ(entries(dir), (std::set<std::string>{"SHOP.PRG", "SHOP.BAK"}));
}

// The backup and the record, made anew, hold the program's text with its bits.
TEST(ProgramFile, TheReplacementKeepsThePreviousPermissionBits) {
  for (mode_t mode : {0640, 0604, 0755, 0600, 0666}) {
    TempDir dir;
    dir.write("SHOP.PRG", "old");
    ASSERT_EQ(chmod(dir.file("SHOP.PRG").c_str(), mode), 0);
    LoggedRun run;
    run.generate(dir, "SHOP", kFields);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(dir.read("SHOP.PRG"), shop_program());
    for (const char* name : {"SHOP.PRG", "SHOP.BAK", ".SHOP.PRG.talvenor"})
      EXPECT_EQ(permission_bits(dir.file(name)), mode) << name << " " << std::oct << mode;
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
  EXPECT_EQ(dir.read("SHOP.BAK"), "old");
  EXPECT_EQ(entries(dir), (std::set<std::string>{"REAL.TXT", "SHOP.PRG", "SHOP.BAK", kRecord}));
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
  expected.insert(kRecord);
  EXPECT_EQ(entries(dir), expected);
}

// A directory that takes no new entry: a writable program file there is
// written in place, when its backup and record are there to be written in
// place too; without a backup it is not replaced; with no program there, or
// a read-only one, nothing is written.
TEST(ProgramFile, InAReadOnlyDirectoryAWritableFileIsWrittenInPlace) {
  const std::string kNotKept =
      "\n\t\tSHOP.PRG Cannot Be Kept As SHOP.BAK: Permission denied\n";
  struct Case {
    const char* what;
    bool previous;       // SHOP.PRG is there before the run
    bool companions;     // with SHOP.BAK and the record, writable
    mode_t file_mode;    // its permission bits
    int status;
    std::string log;
    bool replaced;       // SHOP.PRG holds the new program afterwards
  };
  const Case cases[] = {
      {"writable file, its backup and record there", true, true, 0666, 0, kCompleted, true},
      {"writable file, no backup can be made", true, false, 0666, 1, kNotKept, false},
      {"no file", false, false, 0, 1, kNotOpened, false},
      {"read-only file, its backup and record there", true, true, 0444, 1, kNotOpened, false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::set<std::string> names;
    if (c.previous) {
      dir.write("SHOP.PRG", "old");
      ASSERT_EQ(chmod(dir.file("SHOP.PRG").c_str(), c.file_mode), 0);
      names.insert("SHOP.PRG");
    }
    if (c.companions) {
      for (const std::string& name : {std::string("SHOP.BAK"), kRecord}) {
        dir.write(name, "old");
        ASSERT_EQ(chmod(dir.file(name).c_str(), 0666), 0);
        names.insert(name);
      }
    }
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    testing::ChildOutcome child = generate_in_child(dir, become_an_ordinary_user);
    ASSERT_EQ(chmod(dir.path().c_str(), 0700), 0);
    EXPECT_EQ(child.status, c.status) << c.what;
    EXPECT_EQ(child.out, c.log) << c.what;
    if (c.previous) {
      EXPECT_EQ(dir.read("SHOP.PRG"), c.replaced ? shop_program() : "old") << c.what;
    }
    if (c.replaced) {
      EXPECT_EQ(dir.read(kRecord), shop_program()) << c.what;
    }
    EXPECT_EQ(entries(dir), names) << c.what;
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
  EXPECT_EQ(dir.read("SHOP.BAK"), "old");  // kept before the program was opened
  EXPECT_EQ(entries(dir), (std::set<std::string>{"SHOP.PRG", "SHOP.BAK"}));
}

// The table later: NAME widened, a field more.
const FieldTable kLaterFields =
    testing::make_fields({{"NAME", 'C', 30, 0}, {"NOTES", 'M', 10, 0}, {"CITY", 'C', 15, 0}});

std::string replaced_once(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A user's edits: a message changed, a procedure of their own, a line removed.
std::string edited(const std::string& program) {
  std::string text = replaced_once(program, "\"Nothing was saved\"", "\"Nichts wurde gespeichert\"");
  text = replaced_once(text, "\r\nPROCEDURE SPARE",
                       "\r\nPROCEDURE MY_CHECK\t\t&& mine\r\n\tRETURN\r\n\r\nPROCEDURE SPARE");
  return replaced_once(text, "\tSET BELL     OFF\r\n", "");
}

// The program generated for `before`, then what a run for `after` makes of it.
struct Regeneration {
  TempDir dir;
  LoggedRun run;
  Regeneration(const std::function<std::string(const std::string&)>& edit, const FieldTable& after,
               const ProgramFileOptions& options = {}) {
    LoggedRun first;
    first.generate(dir, "SHOP", kFields);
    dir.write("SHOP.PRG", edit(dir.read("SHOP.PRG")));
    run.generate(dir, "SHOP", after, options);
  }
};

TEST(ProgramFile, TheUsersChangesAreCarriedIntoTheProgramOfTheChangedTable) {
  Regeneration r(edited, kLaterFields);
  EXPECT_EQ(r.run.status, 0);
  EXPECT_FALSE(r.run.outcome.conflicts);
  EXPECT_EQ(r.run.outcome.lines,
            std::vector<std::string>{"SHOP.PRG: your changes are carried into the new program (a "
                                     "three-way merge); the file as it was is SHOP.BAK"});
  EXPECT_EQ(r.dir.read("SHOP.PRG"), edited(shop_program(kLaterFields)));
  EXPECT_EQ(r.dir.read("SHOP.BAK"), edited(shop_program()));
  EXPECT_EQ(r.dir.read(kRecord), shop_program(kLaterFields));
}

TEST(ProgramFile, AnUntouchedProgramIsReplacedAndKeptAsTheBackup) {
  Regeneration r([](const std::string& program) { return program; }, kLaterFields);
  EXPECT_EQ(r.run.status, 0);
  EXPECT_EQ(r.run.outcome.lines,
            std::vector<std::string>{"SHOP.PRG was as Talvenor wrote it: the new program replaces "
                                     "it; the file as it was is SHOP.BAK"});
  EXPECT_EQ(r.dir.read("SHOP.PRG"), shop_program(kLaterFields));
  EXPECT_EQ(r.dir.read("SHOP.BAK"), shop_program());
}

// An edit of a line that the new program changes too: both kept between
// diff3's marks, which no xBase compiler takes; the run ends with status 1.
TEST(ProgramFile, AnEditWhereTheNewProgramChangesTooIsMarked) {
  const std::string mine = "\tSHOP_1       =   SPACE(25)\t&& Character Field";
  Regeneration r(
      [&mine](const std::string& program) {
        return replaced_once(program, "\tSHOP_1       =   SPACE(20)\t&& Character Field", mine);
      },
      kLaterFields);
  const std::string theirs = "\tSHOP_1       =   SPACE(30)\t&& Character Field";
  const std::string program = shop_program(kLaterFields);
  const std::string marked = replaced_once(
      program, theirs,
      "<<<<<<< SHOP.PRG as you changed it\r\n" + mine + "\r\n=======\r\n" + theirs +
          "\r\n>>>>>>> as Talvenor writes it now");
  const std::string before_marks = marked.substr(0, marked.find("<<<<<<<"));
  const int line = 1 + static_cast<int>(std::count(before_marks.begin(), before_marks.end(), '\n'));
  EXPECT_EQ(r.run.status, 0);  // the run's status comes from the outcome
  EXPECT_TRUE(r.run.outcome.conflicts);
  EXPECT_EQ(r.run.outcome.lines,
            std::vector<std::string>{
                "SHOP.PRG: your changes and the new program's meet in 1 place, marked at line " +
                std::to_string(line) +
                " (<<<<<<< your lines ======= the new lines >>>>>>>): keep what is right there and "
                "delete the mark lines, which no compiler takes; the file as it was is SHOP.BAK"});
  EXPECT_EQ(r.dir.read("SHOP.PRG"), marked);
  EXPECT_EQ(r.dir.read("SHOP.BAK"),
            replaced_once(shop_program(), "\tSHOP_1       =   SPACE(20)\t&& Character Field", mine));
  EXPECT_EQ(r.dir.read(kRecord), program);
}

TEST(ProgramFile, ReplaceWritesTheNewProgramOverTheUsersChangesKeepingThem) {
  Regeneration r(edited, kLaterFields, ProgramFileOptions{true});
  EXPECT_EQ(r.run.status, 0);
  EXPECT_EQ(r.run.outcome.lines,
            std::vector<std::string>{"SHOP.PRG replaced (--replace); the file as it was is SHOP.BAK"});
  EXPECT_EQ(r.dir.read("SHOP.PRG"), shop_program(kLaterFields));
  EXPECT_EQ(r.dir.read("SHOP.BAK"), edited(shop_program()));
}

// Changes kept when the program Talvenor writes is the one it wrote before.
TEST(ProgramFile, TheUsersChangesStayWhenTheProgramIsTheSame) {
  Regeneration r(edited, kFields);
  EXPECT_EQ(r.run.status, 0);
  EXPECT_EQ(r.run.outcome.lines,
            std::vector<std::string>{"SHOP.PRG keeps your changes: the program Talvenor writes is "
                                     "the one it wrote before"});
  EXPECT_EQ(r.dir.read("SHOP.PRG"), edited(shop_program()));
  EXPECT_EQ(entries(r.dir), (std::set<std::string>{"SHOP.PRG", kRecord}));
}

// Without diff3 nothing is merged, and nothing changes.
TEST(ProgramFile, AMergeThatCannotBeMadeChangesNothing) {
  TempDir dir;
  dir.write(kRecord, "as written\r\n");
  dir.write("SHOP.PRG", "as changed\r\n");
  testing::ChildOutcome child = generate_in_child(dir, [] { setenv("PATH", "/nonexistent", 1); });
  EXPECT_EQ(child.status, 1);
  EXPECT_EQ(dir.read("SHOP.PRG"), "as changed\r\n");
  EXPECT_EQ(dir.read(kRecord), "as written\r\n");
  EXPECT_EQ(entries(dir), (std::set<std::string>{"SHOP.PRG", kRecord}));
}

}  // namespace
}  // namespace talvenor
