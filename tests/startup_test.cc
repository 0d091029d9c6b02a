/*
 * Checks how select_database gets a database name, from the first argument or from typed keys,
 * what it shows meanwhile and which directory entries it will open. Each test fills a TempDir,
 * hands the keys to the ConsoleHarness before the call, and goes through select, which folds a
 * returned selection and a thrown ProgramStop into one Outcome. The screen is read afterwards, so
 * it shows the state the call ended in.
 */
#include "driver/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/program_stop.h"
#include "console_fixture.h"
#include "dbf_builder.h"
#include "temp_dir.h"

namespace talvenor {
namespace {

using testing::ConsoleHarness;
using testing::TempDir;

// The same bytes stand in for every database here, since these tests turn on names and kinds of
// file and not on the fields inside.
const std::vector<std::uint8_t> kDbf = testing::dbf_bytes({{"NAME", 'C', 20}});

// The selection, or the exit status of the stop it ended in.
struct Outcome {
  // Stays -1 when no stop was thrown, so a stop with status 0 can still be told from a normal
  // return.
  int status = -1;
  DatabaseNames names;
  bool opened = false;
};

Outcome select(ConsoleHarness& h, const std::vector<std::string>& args, const TempDir& dir) {
  Outcome o;
  try {
    // The selection lives only inside the try block; its names are copied out, and of its file
    // just whether there was one.
    DatabaseSelection s = select_database(h.console, args, dir.path());
    o.names = s.names;
    o.opened = s.file != nullptr;
  } catch (const ProgramStop& stop) {
    o.status = stop.status;
  }
  return o;
}

TEST(Startup, GreetsAtItsRowsAndPromptsUnderAnEmptyList) {
  TempDir dir;
  ConsoleHarness h("\r");
  Outcome o = select(h, {}, dir);
  EXPECT_EQ(h.text_at(1, 0, 8), std::string(8, ' '));
  EXPECT_EQ(h.text_at(1, 8, 25), " Brennholt Software Corp ");
  EXPECT_EQ(h.text_at(3, 0, 16), std::string(16, ' '));
  EXPECT_EQ(h.text_at(3, 16, 20), "Welcome to Talvenor ");
  EXPECT_EQ(h.text_at(4, 16, 43), "dbase III plus(t)  Program Development tool");
  EXPECT_EQ(h.row(7), std::string(80, ' '));
  EXPECT_EQ(h.text_at(9, 0, 21), std::string(21, ' '));
  EXPECT_EQ(h.text_at(9, 21, 22), "Enter dbf III Name => ");
  EXPECT_EQ(h.text_at(9, 43, 10), "|        |");
  // Enter at once: the name is empty and .DBF is not there.
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(h.text_at(10, 24, 21), ".DBF is NOT Available");
}

TEST(Startup, ListsTheDatabaseFilesSortedAtRowSeven) {
  TempDir dir;
  dir.write("ORDERS.DBF", kDbf);
  dir.write("b.dbf", kDbf);
  dir.write("NOTES.TXT", "x");
  dir.write(".HIDDEN.DBF", kDbf);
  ASSERT_EQ(mkdir(dir.file("DIR.DBF").c_str(), 0755), 0);
  ASSERT_EQ(symlink("ORDERS.DBF", dir.file("LINK.DBF").c_str()), 0);
  // The target does not exist, so this link is left out of the list, while LINK.DBF leads to a
  // regular file and is shown.
  ASSERT_EQ(symlink("MISSING", dir.file("GONE.DBF").c_str()), 0);
  ConsoleHarness h("orders\r");
  Outcome o = select(h, {}, dir);
  // Each name is padded to 16 columns. The order is by byte value, so "b.dbf" comes after the
  // names in capitals.
  EXPECT_EQ(h.text_at(7, 0, 32), "LINK.DBF        ORDERS.DBF      ");
  EXPECT_EQ(h.text_at(7, 32, 6), "b.dbf ");
  EXPECT_EQ(h.text_at(9, 21, 32), "Enter dbf III Name => |orders  |");
  EXPECT_TRUE(o.opened);
  EXPECT_EQ(o.names.database, "ORDERS");
  EXPECT_EQ(o.names.program_file, "ORDERS.PRG");
  EXPECT_EQ(o.names.prefix, "ORDE");
}

TEST(Startup, ALongListRunsOnAndPushesThePromptDown) {
  TempDir dir;
  // Starting at 10 gives every number two digits, so the sorted order is also the order of i.
  for (int i = 0; i < 12; ++i) dir.write("FILE" + std::to_string(10 + i) + ".DBF", kDbf);
  ConsoleHarness h("\x1b");
  // The outcome is not kept, as only the layout counts: five names of 16 columns fill a row,
  // twelve names take rows 7 to 9, and the prompt stands two rows below the last.
  select(h, {}, dir);
  EXPECT_EQ(h.text_at(7, 0, 9), "FILE10.DB");
  EXPECT_EQ(h.text_at(8, 0, 10), "FILE15.DBF");  // the sixth name runs on
  EXPECT_EQ(h.text_at(9, 16, 10), "FILE21.DBF");
  EXPECT_EQ(h.text_at(11, 21, 22), "Enter dbf III Name => ");
}

TEST(Startup, TypedNamesAreNormalisedAndOpened) {
  const struct {
    const char* typed;
    const char* file_present;
    int status;  // -1: opened
    const char* message;
  } cases[] = {
      {"cust mast\r", "CUST.DBF", -1, ""},
      {"customer", "customer.dbf", -1, ""},  // the letter case of the file does not matter
      {"abc.dbf\r", "ABC.DBF", 1, "ABC.DBF.DBF is NOT Available"},
      {"  x\r", ".dbf", 1, ".DBF is NOT Available"},  // empty: a hidden .dbf is no match
      {"missing\r", "OTHER.DBF", 1, "MISSING.DBF is NOT Available"},
  };
  // The name ends at the first blank, so "cust mast" finds CUST.DBF and "  x" is empty. A typed
  // extension is part of the name, and .DBF is added to it once more.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TempDir dir;
    dir.write(c.file_present, kDbf);
    ConsoleHarness h(c.typed);
    Outcome o = select(h, {}, dir);
    EXPECT_EQ(o.status, c.status);
    if (c.status < 0) {
      EXPECT_TRUE(o.opened);
    } else {
      std::string m = c.message;
      EXPECT_EQ(h.text_at(10, 24, m.size()), m);
    }
  }
}

TEST(Startup, AnArgumentIsTakenWithoutListOrPrompt) {
  TempDir dir;
  dir.write("SALES.DBF", kDbf);
  ConsoleHarness h;
  Outcome o = select(h, {"sales", "ignored"}, dir);
  EXPECT_TRUE(o.opened);
  EXPECT_EQ(o.names.database, "SALES");
  EXPECT_EQ(o.names.prefix, "SALE");
  EXPECT_EQ(h.row(7), std::string(80, ' '));
  EXPECT_EQ(h.row(9), std::string(80, ' '));
  // No key was asked for: the argument alone decides, and the second argument plays no part.
  EXPECT_EQ(h.terminal.reads(), 0);
}

TEST(Startup, OnlyARegularFileOfTheDirectoryIsOpened) {
  TempDir dir;
  dir.write("REAL.DBF", kDbf);
  ASSERT_EQ(mkdir(dir.file("FOLDER.DBF").c_str(), 0755), 0);
  // Opening a FIFO for reading normally waits for a writer, so its kind has to be known without
  // such an open.
  ASSERT_EQ(mkfifo(dir.file("PIPE.DBF").c_str(), 0644), 0);
  ASSERT_EQ(symlink("/dev/null", dir.file("DEVICE.DBF").c_str()), 0);
  ASSERT_EQ(symlink("NOWHERE.DBF", dir.file("DANGLING.DBF").c_str()), 0);
  ASSERT_EQ(symlink("REAL.DBF", dir.file("ALIAS.DBF").c_str()), 0);
  dir.write("twin.dbf", kDbf);
  dir.write(".DBF", kDbf);  // an empty name must not find it
  // Together with twin.dbf this makes two candidates for one name. The file system must keep
  // letter case apart, or both writes would go to one file.
  dir.write("TWIN.dbf", kDbf);
  const struct {
    std::string arg;
    int status;  // -1: opened
    // Left empty where the text on the screen is not checked. The path case leads to the existing
    // REAL.DBF, so its refusal comes from the path and not from a missing file.
    std::string message;
  } cases[] = {
      {"folder", 1, "FOLDER.DBF is NOT Available"},
      {"pipe", 1, "PIPE.DBF is NOT Available"},  // and no hang on the FIFO
      {"device", 1, "DEVICE.DBF is NOT Available"},
      {"dangling", 1, "DANGLING.DBF is NOT Available"},
      {"alias", -1, ""},
      {"../" + dir.path().substr(dir.path().rfind('/') + 1) + "/real", 1, ""},
      {"twin", 1, "TWIN.DBF is NOT Available"},  // two files match ignoring case
      {"", 1, ".DBF is NOT Available"},
      {"ABCDEFGHIJK", 1, "ABCDEFGHIJK.DBF is NOT Available"},  // 11 characters: allowed
      {"abcdefghijkl", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    ConsoleHarness h;
    Outcome o = select(h, {c.arg}, dir);
    EXPECT_EQ(o.status, c.status);
    // The message follows the greeting, from column 24 of row 5.
    if (!c.message.empty()) {
      EXPECT_EQ(h.text_at(5, 24, c.message.size()), c.message);
    }
  }
}

TEST(Startup, ANameTooLongForItsMemoryVariablesIsRefused) {
  TempDir dir;
  // The file exists under the 12 character name, so the refusal can only come from the length.
  dir.write("ABCDEFGHIJKL.DBF", kDbf);
  ConsoleHarness h;
  Outcome o = select(h, {"abcdefghijkl"}, dir);
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(h.row(5), "ABCDEFGHIJKL: a database name has at most 11 characters" + std::string(25, ' '));
}

}  // namespace
}  // namespace talvenor
