// Databases nobody would choose by hand, each with the outcome it must have.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "console/console.h"
#include "console/log_display.h"
#include "dbf_builder.h"
#include "driver/run.h"
#include "fake_terminal.h"
#include "temp_dir.h"

namespace talvenor {
namespace {

using testing::DbfField;
using testing::FakeTerminal;
using testing::TempDir;

std::vector<std::uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

struct Case {
  const char* what;
  // Returns void because ASSERT_EQ may only be used in a void function. A failed one leaves this
  // function alone, and the test goes on.
  std::function<void(const TempDir&)> make;  // makes BAD.DBF
  const char* keys;
  int status;
  bool program_written;
  // Compared with the tail of the log only, so earlier prompts and messages don't matter.
  std::string log_ending;
};

const std::string kComplete = "\n\n\t\tTalvenor Complete   => BAD.PRG \n";
const std::string kReadError = "\nRead error\n";
// The upper limit shown is the number of fields found, here none.
const std::string kNoIndex =
    "Select Index Field 1 thru 0 \n                    No field can be the index key: no program "
    "can be made\n";
const std::string kNotAvailable = "\n\t\t\tBAD.DBF is NOT Available\n";

void write_db(const TempDir& dir, const std::vector<std::uint8_t>& bytes) { dir.write("BAD.DBF", bytes); }

// Sized once and filled in place: GCC 12 warns (-Warray-bounds, wrongly)
// about an inlined insert at the end of a 32-byte vector.
std::vector<std::uint8_t> header_then(const std::vector<std::uint8_t>& tail) {
  std::vector<std::uint8_t> bytes(32 + tail.size(), 0);
  std::copy(tail.begin(), tail.end(), bytes.begin() + 32);
  return bytes;
}

// What must not change about BAD.DBF: its bytes (for a small regular file), or
// its size and modification time.
std::string unchanged_view(const TempDir& dir) {
  struct stat st;
  // lstat describes a link itself; stat would follow the dangling one and report it as missing.
  if (lstat(dir.file("BAD.DBF").c_str(), &st) != 0) return "missing";
  // Only small regular files are read back. Opening a FIFO that has no writer would block, and the
  // 100 MB file is compared by size and time instead.
  if (S_ISREG(st.st_mode) && st.st_size < (1 << 20)) return dir.read("BAD.DBF");
  return std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
         std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
}

TEST(MalformedDatabase, EachGivesItsExactOutcome) {
  // Fewer than 32 bytes can't fill the header and give a read error before any key is needed, so
  // those cases have no keys. From 32 bytes on, the outcome depends on the fields found. The keys
  // are the two digits of the index field, "01" or "50". The cases of 50 and 51 fields stand on
  // either side of the limit, and going over it ends with status 0 although no program is written.
  const Case cases[] = {
      {"empty file", [](const TempDir& d) { write_db(d, {}); }, "", 1, false, kReadError},
      {"1 byte", [](const TempDir& d) { write_db(d, {3}); }, "", 1, false, kReadError},
      {"31 bytes", [](const TempDir& d) { write_db(d, std::vector<std::uint8_t>(31, 3)); }, "", 1,
       false, kReadError},
      {"exactly 32 bytes", [](const TempDir& d) { write_db(d, std::vector<std::uint8_t>(32, 3)); },
       "01", 1, false, kNoIndex},
      {"a descriptor cut short",
       [](const TempDir& d) { write_db(d, header_then(bytes_of("NAME\0\0\0\0\0\0\0C"))); }, "01",
       1, false, kNoIndex},
      {"13 as the first descriptor byte",
       [](const TempDir& d) { write_db(d, header_then(std::vector<std::uint8_t>(64, 13))); }, "01",
       1, false, kNoIndex},
      {"a name with no NUL",
       [](const TempDir& d) { write_db(d, testing::dbf_bytes({{"ELEVENCHARS", 'C', 5}})); }, "01",
       0, true, kComplete},
      {"names holding control bytes and ESC",
       [](const TempDir& d) {
         // The second name is split into two literals because a hex escape takes in all the hex
         // digits after it: "\x9b1" would be read as one escape.
         write_db(d, testing::dbf_bytes({{std::string("\x1b[2J\x07\r\n\b", 8), 'C', 5},
                                         {std::string("\x01\x9b" "1m", 4), 'N', 4}}));
       },
       "01", 0, true, kComplete},
      {"type letters outside C, N, D, L and M",
       [](const TempDir& d) {
         // Index 01 picks the field of type X, so an unknown type letter is accepted as a key.
         write_db(d, testing::dbf_bytes({{"A", 'X', 5}, {"B", '\0', 3}, {"C", 'c', 1}}));
       },
       "01", 0, true, kComplete},
      {"only memo, date and logical fields",
       [](const TempDir& d) {
         write_db(d, testing::dbf_bytes({{"M", 'M', 10}, {"D", 'D', 8}, {"L", 'L', 1}}));
       },
       "01", 1, false,
       "Select Index Field 1 thru 3 \n                    No field can be the index key: no "
       "program can be made\n"},
      {"50 fields", [](const TempDir& d) { write_db(d, testing::dbf_bytes(testing::character_fields(50))); },
       "50", 0, true, kComplete},
      {"51 fields", [](const TempDir& d) { write_db(d, testing::dbf_bytes(testing::character_fields(51))); },
       "k", 0, false, "\nMax number of Fields Exceeded\n"},
      {"a 100 MB file",
       [](const TempDir& d) {
         write_db(d, testing::dbf_bytes(testing::character_fields(12)));
         // truncate extends the file with zero bytes to 100 * 1048576 = 104857600, without writing
         // them out.
         ASSERT_EQ(truncate(d.file("BAD.DBF").c_str(), 100L << 20), 0);
       },
       "01", 0, true, kComplete},
      {"a directory", [](const TempDir& d) { ASSERT_EQ(mkdir(d.file("BAD.DBF").c_str(), 0755), 0); },
       "", 1, false, kNotAvailable},
      {"a FIFO", [](const TempDir& d) { ASSERT_EQ(mkfifo(d.file("BAD.DBF").c_str(), 0644), 0); }, "",
       1, false, kNotAvailable},
      {"a dangling link",
       [](const TempDir& d) { ASSERT_EQ(symlink("GONE.DBF", d.file("BAD.DBF").c_str()), 0); }, "", 1,
       false, kNotAvailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    c.make(dir);
    // Taken after make and before the run, so the last check compares the database with its state
    // just before the program saw it.
    std::string before = unchanged_view(dir);
    FakeTerminal keys(c.keys);
    FakeTerminal out;
    LogDisplay display(out);
    Console console(keys, display);
    // The name is given in lower case without an extension, yet the files are BAD.DBF and BAD.PRG.
    RunResult result = run_talvenor(console, {"bad"}, dir.path());
    console.finish();
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(dir.exists("BAD.PRG"), c.program_written);
    const std::string& log = out.output();
    // Stops here if the log is too short, since the unsigned subtraction below would wrap and
    // substr would throw.
    ASSERT_GE(log.size(), c.log_ending.size());
    EXPECT_EQ(log.substr(log.size() - c.log_ending.size()), c.log_ending);
    // No byte of a name or a file reaches the output as a control code.
    for (unsigned char b : log) ASSERT_TRUE(b >= 32 || b == '\n' || b == '\t') << int(b);
    EXPECT_EQ(unchanged_view(dir), before);
  }
}

}  // namespace
}  // namespace talvenor
