#include "driver/run.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "console/console.h"
#include "console/log_display.h"
#include "dbf_builder.h"
#include "fake_terminal.h"
#include "generator/program.h"
#include "records/dialect.h"
#include "generator_fixture.h"
#include "temp_dir.h"

namespace talvenor {
namespace {

using testing::FakeTerminal;
using testing::TempDir;

struct WholeRun {
  explicit WholeRun(std::string keys) : input(std::move(keys)) {}
  FakeTerminal input;
  FakeTerminal out;
  LogDisplay display{out};
  Console console{input, display};
  RunResult result;

  // The program file alone, unless a test asks for its companion files.
  void go(const std::vector<std::string>& args, const TempDir& dir, bool program_only = true) {
    RunOptions options;
    options.program_only = program_only;
    result = run_talvenor(console, args, dir.path(), options);
    console.finish();
  }
};

const std::vector<std::uint8_t> kShop =
    testing::dbf_bytes({{"ITEM", 'C', 12}, {"SINCE", 'D', 8}, {"PRICE", 'N', 8, 2}}, 4096);

TEST(WholeRun, FromArgumentToProgramFileLeavingTheDatabaseUntouched) {
  TempDir dir;
  dir.write("SHOP.DBF", kShop);
  WholeRun run("02" "03");  // the date field is refused, the numeric one taken
  run.go({"shop"}, dir);
  EXPECT_EQ(run.result.status, 0);
  EXPECT_EQ(dir.read("SHOP.DBF"), std::string(kShop.begin(), kShop.end()));
  FieldTable fields = testing::make_fields({{"ITEM", 'C', 12, 0}, {"SINCE", 'D', 8, 0}, {"PRICE", 'N', 8, 2}});
  EXPECT_EQ(dir.read("SHOP.PRG"), testing::dos_text(testing::generated("SHOP", fields, 3, write_program)));
  const std::string complete = "\n\n\t\tTalvenor Complete   => SHOP.PRG \n";
  EXPECT_EQ(run.out.output().substr(run.out.output().size() - complete.size()), complete);
}

TEST(WholeRun, FiftyOneFieldsStopAfterOneKeyAndWriteNothing) {
  TempDir dir;
  std::vector<std::uint8_t> bytes = testing::dbf_bytes(testing::character_fields(51));
  dir.write("WIDE.DBF", bytes);
  WholeRun run("k");
  run.go({"wide"}, dir);
  EXPECT_EQ(run.result.status, 0);
  EXPECT_FALSE(dir.exists("WIDE.PRG"));
  EXPECT_EQ(dir.read("WIDE.DBF"), std::string(bytes.begin(), bytes.end()));
}

TEST(WholeRun, InputEndingAtThePromptEndsWithStatusOneAndAMessage) {
  TempDir dir;
  dir.write("SHOP.DBF", kShop);
  WholeRun run("02");  // refused; then nothing more comes
  run.go({"SHOP"}, dir);
  EXPECT_EQ(run.result.status, 1);
  EXPECT_EQ(run.result.message, "talvenor: the input ended while a key was awaited");
  EXPECT_FALSE(dir.exists("SHOP.PRG"));
}

TEST(WholeRun, AHeaderCutShortIsAReadError) {
  TempDir dir;
  dir.write("TINY.DBF", std::string(31, '\0'));
  WholeRun run("");
  run.go({"tiny"}, dir);
  EXPECT_EQ(run.result.status, 1);
  std::string log = run.out.output();
  EXPECT_EQ(log.substr(log.size() - 12), "\nRead error\n");
  EXPECT_FALSE(dir.exists("TINY.PRG"));
}

// Keys that cannot be read because something nobody planned for goes wrong.
class ThrowingTerminal : public FakeTerminal {
 public:
  explicit ThrowingTerminal(std::function<void()> fail) : fail_(std::move(fail)) {}
  ReadResult read(std::uint8_t*, std::size_t, int) override {
    fail_();
    return {};
  }

 private:
  std::function<void()> fail_;
};

TEST(WholeRun, AnyOtherExceptionIsAnInternalErrorWithStatusSeventy) {
  struct Case {
    std::function<void()> fail;
    std::string message;
  };
  const Case cases[] = {
      {[] { throw std::runtime_error("the keyboard fell off"); },
       "talvenor: internal error: the keyboard fell off"},
      {[] { throw 42; }, "talvenor: internal error: an exception of unknown type"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    ThrowingTerminal input(c.fail);
    FakeTerminal out;
    LogDisplay display{out};
    Console console{input, display};
    RunResult result = run_talvenor(console, {}, dir.path());
    EXPECT_EQ(result.status, 70) << c.message;
    EXPECT_EQ(result.message, c.message);
  }
}

// Header byte 0 for every program that writes 32-byte descriptors or not:
// what reaches the console log and standard error, and whether a program
// file is written.
TEST(WholeRun, EachTableIsReadForWhatItIs) {
  const std::string visual_foxpro =
      "talvenor: ORDERS.DBF is a Visual FoxPro table: dBASE III Plus cannot open it";
  const std::string foxpro = "talvenor: ORDERS.DBF is a FoxPro table: dBASE III Plus cannot open it";
  const std::string dbase4 = "talvenor: ORDERS.DBF is a dBASE IV table: dBASE III Plus cannot open it";
  const std::string memo_in_fpt =
      "\ntalvenor: ORDERS.DBF keeps its memos in ORDERS.FPT: ORDERS.PRG looks for ORDERS.DBT and, "
      "not finding it, ends as soon as it starts";
  const std::string complete = "\n\n\t\tTalvenor Complete   => ORDERS.PRG \n";
  const std::string dbase2 = "\nORDERS.DBF is a dBASE II table: its fields cannot be read\n";
  const std::string dbase7 = "\nORDERS.DBF is a dBASE 7 table: its fields cannot be read\n";
  const struct {
    std::uint8_t version;
    int status;
    std::string log_ending;
    std::string message;
  } cases[] = {
      {0x02, 1, dbase2, ""},
      {0x03, 0, complete, ""},
      {0x04, 1, dbase7, ""},
      {0x30, 0, complete, visual_foxpro + memo_in_fpt},
      {0x31, 0, complete, visual_foxpro + memo_in_fpt},
      {0x32, 0, complete, visual_foxpro + memo_in_fpt},
      {0x43, 0, complete, dbase4},
      {0x63, 0, complete, dbase4},
      {0x83, 0, complete, ""},
      {0x8B, 0, complete, dbase4},
      {0x8C, 1, dbase7, ""},
      {0xCB, 0, complete, dbase4},
      {0xF5, 0, complete, foxpro + memo_in_fpt},
      {0xFB, 0, complete, foxpro + memo_in_fpt},
      {0x00, 0, complete, ""},  // unknown bytes: read as dBASE III's own
      {0x7F, 0, complete, ""},
      {0xFF, 0, complete, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.version));
    TempDir dir;
    const std::vector<std::uint8_t> bytes =
        testing::dbf_bytes({{"KEY", 'C', 10}, {"NOTES", 'M', 10}}, 0, c.version);
    dir.write("ORDERS.DBF", bytes);
    WholeRun run("01");
    run.go({"orders"}, dir);
    EXPECT_EQ(run.result.status, c.status);
    EXPECT_EQ(run.result.message, c.message);
    EXPECT_EQ(dir.exists("ORDERS.PRG"), c.status == 0);
    const std::string& log = run.out.output();
    ASSERT_GE(log.size(), c.log_ending.size());
    EXPECT_EQ(log.substr(log.size() - c.log_ending.size()), c.log_ending);
    if (c.status == 1) {
      // Refused where a header that cannot be read is: before the screen is cleared.
      EXPECT_EQ(log.find("Structure of database"), std::string::npos);
    }
    EXPECT_EQ(dir.read("ORDERS.DBF"), std::string(bytes.begin(), bytes.end()));
  }
}

TEST(WholeRun, EveryNoteOfARunStandsOnItsOwnLine) {
  TempDir dir;
  dir.write("WAREHOUSE.DBF",
            testing::dbf_bytes({{"KEY", 'C', 10}, {"WEIGHT", 'F', 12, 4}, {"SEEN", 'T', 8}}, 0, 0x8B));
  WholeRun run("01");
  run.go({"warehouse"}, dir);
  EXPECT_EQ(run.result.status, 0);
  EXPECT_TRUE(dir.exists("WAREHOUSE.PRG"));
  EXPECT_EQ(run.result.message,
            "talvenor: WAREHOUSE.DBF is a dBASE IV table: dBASE III Plus cannot open it\n"
            "talvenor: WAREHOUSE.DBF is not a DOS file name (more than 8 characters before the "
            "point): dBASE III Plus cannot open it\n"
            "talvenor: field 2 WEIGHT has type F, which dBASE III Plus does not know\n"
            "talvenor: field 3 SEEN has type T, which dBASE III Plus does not know");
}

// Notes come only with a program file: not after the field-limit stop, nor
// when no field can be the index key.
TEST(WholeRun, NoNotesWithoutAProgramFile) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* keys;
    int status;
  } cases[] = {
      {"51 fields", testing::dbf_bytes(testing::character_fields(51), 0, 0x30), "k", 0},
      {"no index field", testing::dbf_bytes({{"WHEN", 'D', 8}, {"NOTES", 'M', 10}}, 0, 0xF5), "01", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.write("FOXTABLES.DBF", c.bytes);
    WholeRun run(c.keys);
    run.go({"foxtables"}, dir);
    EXPECT_EQ(run.result.status, c.status);
    EXPECT_EQ(run.result.message, "");
    EXPECT_FALSE(dir.exists("FOXTABLES.PRG"));
  }
}

// Beside the program file, the report and label forms and the template are
// written where no file of their names is, and what is there is kept; the
// run says which. With --program-only, none.
TEST(WholeRun, TheCompanionFilesAreWrittenOnlyWhereNoneIs) {
  TempDir dir;
  dir.write("SHOP.DBF", kShop);
  dir.write("SHOP.LBL", "my own labels");
  WholeRun run("01");
  run.go({"shop"}, dir, false);
  EXPECT_EQ(run.result.status, 0);
  EXPECT_EQ(run.result.message,
            "talvenor: written beside SHOP.PRG: SHOP.FRM, TALVENOR.DBF\n"
            "talvenor: kept as they were: SHOP.LBL");
  EXPECT_EQ(dir.read("SHOP.LBL"), "my own labels");
  EXPECT_EQ(dir.read("SHOP.FRM").size(), 1990u);
  EXPECT_EQ(dir.read("TALVENOR.DBF").size(), 162u);

  TempDir alone;
  alone.write("SHOP.DBF", kShop);
  WholeRun program_only("01");
  program_only.go({"shop"}, alone);
  EXPECT_EQ(program_only.result.message, "");
  EXPECT_FALSE(alone.exists("SHOP.FRM") || alone.exists("SHOP.LBL") || alone.exists("TALVENOR.DBF"));
}

// Harbour's program asks for its files by the names they have: the
// companion files of a table found in lower case are in lower case too.
TEST(WholeRun, TheCompanionFilesAreNamedAsTheProgramAsksForThem) {
  TempDir dir;
  dir.write("shop.dbf", kShop);
  WholeRun run("01");
  RunOptions options;
  options.target.dialect = &kHarbourDialect;
  run.result = run_talvenor(run.console, {"shop"}, dir.path(), options);
  EXPECT_EQ(run.result.status, 0);
  EXPECT_TRUE(dir.exists("shop.frm") && dir.exists("shop.lbl") && dir.exists("talvenor.dbf"));
  EXPECT_FALSE(dir.exists("SHOP.FRM"));
}

// --index names the key by number or by name, in any case, with no prompt;
// one that names no field that can be the key ends the run with status 2.
TEST(WholeRun, TheIndexFieldFromTheCommandLine) {
  const std::string can_be = "the key can be 1 ITEM, 3 PRICE";
  const struct {
    const char* index;
    int status;
    const char* message;
  } cases[] = {
      {"3", 0, ""},
      {"03", 0, ""},
      {"price", 0, ""},
      {"Item", 0, ""},
      {"2", 2, "talvenor: --index 2: SINCE is a date field, which cannot be the key; "},
      {"since", 2, "talvenor: --index since: SINCE is a date field, which cannot be the key; "},
      {"4", 2, "talvenor: --index 4: no field of that number; "},
      {"0", 2, "talvenor: --index 0: no field of that number; "},
      {"cost", 2, "talvenor: --index cost: no field of that name; "},
      {"1x", 2, "talvenor: --index 1x: no field of that name; "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    TempDir dir;
    dir.write("SHOP.DBF", kShop);
    WholeRun run("");  // no key is typed
    RunOptions options;
    options.program_only = true;
    options.index_field = c.index;
    run.result = run_talvenor(run.console, {"shop"}, dir.path(), options);
    EXPECT_EQ(run.result.status, c.status);
    EXPECT_EQ(run.result.message, c.status == 0 ? "" : c.message + can_be);
    EXPECT_EQ(dir.exists("SHOP.PRG"), c.status == 0);
  }
}

}  // namespace
}  // namespace talvenor
