#include "driver/program_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/console.h"
#include "console/log_display.h"
#include "console/program_stop.h"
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
    DatabaseNames names = derive_names(name);
    try {
      generate_program_file(console, dir.path(), names, fields,
                            make_memvar_names(names.database, fields.count), 1);
    } catch (const ProgramStop& stop) {
      status = stop.status;
    }
    console.finish();
  }
};

const FieldTable kFields = testing::make_fields({{"NAME", 'C', 20, 0}, {"NOTES", 'M', 10, 0}});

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
  EXPECT_EQ(file, testing::dos_text(testing::generated("SHOP", kFields, 1, write_program)));
  EXPECT_EQ(file.substr(0, 3), "\r\n*");
  EXPECT_EQ(file.substr(file.size() - 14), " source code\r\n");
}

TEST(ProgramFile, ATargetThatCannotBeOpenedEndsWithStatusOneAndNoPreparing) {
  TempDir dir;
  ASSERT_EQ(mkdir(dir.file("SHOP.PRG").c_str(), 0755), 0);
  LoggedRun run;
  run.generate(dir, "SHOP", kFields);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.output(), "\n\t\tTarget SHOP.PRG Did Not Open Correctly\n");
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
}

}  // namespace
}  // namespace talvenor
