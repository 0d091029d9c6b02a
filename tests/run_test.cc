#include "driver/run.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "console/console.h"
#include "console/log_display.h"
#include "dbf_builder.h"
#include "fake_terminal.h"
#include "generator/program.h"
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

  void go(const std::vector<std::string>& args, const TempDir& dir) {
    result = run_talvenor(console, args, dir.path());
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

}  // namespace
}  // namespace talvenor
