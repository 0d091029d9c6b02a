/*
 * Checks the command line from two sides: the parser called directly in this process, and the
 * built program run in a child process. The in-process tests are mostly tables of rows that go
 * through parse, which builds an argv and hands back the resulting CommandLine; a further table
 * covers splitting a typed name into folder and name. The last two tests start the binary through
 * run_program and compare exit status, standard output and standard error. Messages are compared
 * as exact text, so a reworded message in the parser has to be changed here too.
 */
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "driver/usage.h"
#include "records/dialect.h"
#include "records/vendor.h"
#include "temp_dir.h"

namespace talvenor {
namespace {

using Action = CommandLine::Action;

// The arguments after the program name, as main receives them.
CommandLine parse(const std::vector<std::string>& args) {
  // The strings are copied because the parser takes char* arguments, while args is const. storage
  // must be complete before the pointers are taken: a later push_back could reallocate it and
  // leave argv dangling.
  std::vector<std::string> storage = {"talvenor"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  // The closing null is not counted in argc, as in a real main: for {"shop"} the count is 2 and
  // argv has 3 entries.
  argv.push_back(nullptr);
  return parse_command_line(static_cast<int>(storage.size()), argv.data());
}

// One row of the parser table. The operands are compared for Help and Misused as well, so
// {"customer", "--frobnicate"} must still report customer beside its error.
struct Case {
  std::vector<std::string> args;
  Action action;
  std::vector<std::string> operands;
  std::string message;
};

TEST(CommandLine, EachGivesItsActionOperandsAndMessage) {
  // The order of the rows matters: -y comes after -xyz in the same process, so it shows that
  // nothing of the unfinished cluster is carried over. The rows also fix which result wins:
  // --version followed by --help gives Help, but --help followed by an unknown option gives
  // Misused. A prefix is accepted once it fits a single option, so --he is Help while --h, which
  // also fits --harbour, is refused.
  const Case cases[] = {
      {{}, Action::Run, {}, ""},
      {{"customer"}, Action::Run, {"customer"}, ""},
      {{"customer", "extra"}, Action::Run, {"customer", "extra"}, ""},
      {{""}, Action::Run, {""}, ""},
      {{"-"}, Action::Run, {"-"}, ""},
      {{"--help"}, Action::Help, {}, ""},
      {{"--he"}, Action::Help, {}, ""},
      {{"--version"}, Action::Version, {}, ""},
      {{"--v"}, Action::Version, {}, ""},
      {{"--version", "--help"}, Action::Help, {}, ""},
      {{"--"}, Action::Run, {}, ""},
      {{"--", "-x"}, Action::Run, {"-x"}, ""},
      {{"--", "--help"}, Action::Run, {"--help"}, ""},
      // Options stand anywhere among the names, as GNU programs take them.
      {{"customer", "--help"}, Action::Help, {"customer"}, ""},
      {{"customer", "--frobnicate"}, Action::Misused, {"customer"},
       "talvenor: unknown option '--frobnicate'"},
      {{"one", "--program-only", "two"}, Action::Run, {"one", "two"}, ""},
      {{"--frobnicate"}, Action::Misused, {}, "talvenor: unknown option '--frobnicate'"},
      {{"--frobnicate=3"}, Action::Misused, {}, "talvenor: unknown option '--frobnicate'"},
      {{"-x"}, Action::Misused, {}, "talvenor: unknown option '-x'"},
      {{"-xyz"}, Action::Misused, {}, "talvenor: unknown option '-x'"},
      // Parsed afresh after a cluster left half read.
      {{"-y"}, Action::Misused, {}, "talvenor: unknown option '-y'"},
      {{"-h"}, Action::Help, {}, ""},
      {{"-help"}, Action::Misused, {}, "talvenor: unknown option '-e'"},
      {{"--index"}, Action::Misused, {}, "talvenor: option '--index' needs an argument"},
      {{"--program-only=1"}, Action::Misused, {}, "talvenor: option '--program-only' takes no argument"},
      {{"--help", "--frobnicate"}, Action::Misused, {}, "talvenor: unknown option '--frobnicate'"},
      {{"--help=yes"}, Action::Misused, {}, "talvenor: option '--help' takes no argument"},
      {{"--vers=1"}, Action::Misused, {}, "talvenor: option '--vers' takes no argument"},
      // An abbreviation of two options is neither.
      {{"--h"}, Action::Misused, {}, "talvenor: option '--h' is ambiguous (--help, --harbour)"},
      {{"--shared=yes"}, Action::Misused, {}, "talvenor: option '--shared' takes no argument"},
  };
  for (const Case& c : cases) {
    // The first row has no arguments, so args[0] may be read only after the empty check. The label
    // holds at most two arguments: the row with one, --program-only and two is reported as "one
    // --program-only".
    std::string what = c.args.empty() ? "(none)" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    CommandLine got = parse(c.args);
    EXPECT_EQ(got.action, c.action) << what;
    EXPECT_EQ(got.operands, c.operands) << what;
    EXPECT_EQ(got.message, c.message) << what;
  }
}

// --harbour chooses Harbour's dialect; without it the program is dBASE III Plus's.
TEST(CommandLine, HarbourChoosesTheDialect) {
  // Rows here need at least one argument, since the failure label reads args[0] unguarded. In the
  // row where -- comes first, --harbour is an operand and the dialect stays dBASE's.
  const struct {
    std::vector<std::string> args;
    Action action;
    const Dialect* dialect;
    std::vector<std::string> operands;
  } cases[] = {
      {{"customer"}, Action::Run, &kDbaseDialect, {"customer"}},
      {{"--harbour", "customer"}, Action::Run, &kHarbourDialect, {"customer"}},
      {{"--harb"}, Action::Run, &kHarbourDialect, {}},
      {{"--harbour", "--", "--x"}, Action::Run, &kHarbourDialect, {"--x"}},
      {{"customer", "--harbour"}, Action::Run, &kHarbourDialect, {"customer"}},
      {{"--", "--harbour"}, Action::Run, &kDbaseDialect, {"--harbour"}},
      {{"--harbour", "--help"}, Action::Help, &kHarbourDialect, {}},
  };
  for (const auto& c : cases) {
    CommandLine got = parse(c.args);
    EXPECT_EQ(got.action, c.action) << c.args[0];
    // Compares addresses, not contents: the parser must point at the shared dialect object itself,
    // and a copy would fail.
    EXPECT_EQ(got.target.dialect, c.dialect) << c.args[0];
    EXPECT_EQ(got.operands, c.operands) << c.args[0];
  }
  EXPECT_EQ(parse({"--harbour=1"}).message, "talvenor: option '--harbour' takes no argument");
}

// The options beside the dialect, wherever they stand.
TEST(CommandLine, IndexCodePageAndProgramOnly) {
  // Both ways of giving a value are used, a separate argument and the = form. The word after
  // --index is its value, so price must not turn up among the operands.
  CommandLine got = parse({"shop", "--index", "price", "--codepage=cp850", "--program-only"});
  EXPECT_EQ(got.action, Action::Run);
  EXPECT_EQ(got.operands, (std::vector<std::string>{"shop"}));
  EXPECT_EQ(got.index_field, "price");
  // An assertion rather than an expectation, because the next line dereferences the optional and
  // must not run when it is empty.
  ASSERT_TRUE(got.target.code_page.has_value());
  EXPECT_EQ(std::string(got.target.code_page->module), "ES850");
  EXPECT_TRUE(got.program_only);
  // The value stays text, even when it is a number.
  EXPECT_EQ(parse({"--ind=3", "a", "b"}).index_field, "3");
  EXPECT_FALSE(parse({"a"}).program_only);
  // Checked against the engine that reads the code page, wherever --harbour
  // stands, and against that engine for the dBASE program too.
  const std::string none =
      ": no such code page (cp437, cp850, cp852, cp866, cp1250, cp1251, cp1252, ... or a Harbour "
      "module such as PL852)";
  const std::string no_module = ": Harbour has no code page module for it";
  // Two refusals are told apart: cp999 is an unknown name, while cp863 is a known code page
  // without a Harbour module. The last row gives a good value first and is still refused for the
  // second.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } refused[] = {
      {{"--codepage", "cp999"}, "talvenor: --codepage cp999" + none},
      {{"--harbour", "--codepage", "cp999"}, "talvenor: --codepage cp999" + none},
      {{"--codepage", "cp863"}, "talvenor: --codepage cp863" + no_module},
      {{"--codepage", "cp863", "--harbour"}, "talvenor: --codepage cp863" + no_module},
      {{"--harbour", "--codepage", "cp863"}, "talvenor: --codepage cp863" + no_module},
      {{"--codepage", "cp850", "--codepage", "cp863"}, "talvenor: --codepage cp863" + no_module},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(parse(c.args).action, Action::Misused) << c.args[0];
    EXPECT_EQ(parse(c.args).message, c.message);
  }
  // The last one counts; a module names its code page.
  const CommandLine module = parse({"--codepage=cp999", "--codepage=pl852", "shop", "--harbour"});
  // The earlier cp999 would be refused alone, yet the run goes ahead, so a value replaced by a
  // later one must not leave an error behind.
  EXPECT_EQ(module.action, Action::Run);
  ASSERT_TRUE(module.target.code_page.has_value());
  EXPECT_STREQ(module.target.code_page->code_page, "cp852");
  EXPECT_STREQ(module.target.code_page->module, "PL852");
}

// --shared shares the table; --netio reaches it through a NETIO server,
// which only Harbour's programs can, so it chooses Harbour's dialect too.
// The host goes into the program's text: only a name or an address is taken.
TEST(CommandLine, SharedAndNetio) {
  CommandLine shared = parse({"--shared", "shop"});
  EXPECT_TRUE(shared.target.shared);
  EXPECT_EQ(shared.target.dialect, &kDbaseDialect);
  EXPECT_FALSE(shared.target.netio.has_value());
  EXPECT_FALSE(parse({"shop"}).target.shared);

  // The rows mark the limits: ports 1 to 65535, with 2941 when none is given, and a host of 40
  // characters accepted where 41 are refused.
  const struct {
    const char* address;
    const char* host;  // nullptr: refused
    int port;
  } cases[] = {
      {"192.168.1.10", "192.168.1.10", 2941},
      {"files.example.org:3000", "files.example.org", 3000},
      {"server:1", "server", 1},
      {"server:65535", "server", 65535},
      {"server:65536", nullptr, 0},
      {"server:0", nullptr, 0},
      {"server:", nullptr, 0},
      {":2941", nullptr, 0},
      {"", nullptr, 0},
      {"server:29x1", nullptr, 0},
      {"ser\"ver", nullptr, 0},
      {"a b", nullptr, 0},
      {"[::1]:2941", nullptr, 0},
      {"0123456789012345678901234567890123456789", "0123456789012345678901234567890123456789", 2941},
      {"01234567890123456789012345678901234567890", nullptr, 0},
  };
  for (const auto& c : cases) {
    CommandLine got = parse({"--netio", c.address, "shop"});
    if (c.host == nullptr) {
      EXPECT_EQ(got.action, Action::Misused) << c.address;
      // The address is repeated as typed, so an empty one gives "--netio : not a server's
      // address".
      EXPECT_EQ(got.message, std::string("talvenor: --netio ") + c.address +
                                 ": not a server's address (host or host:port, such as "
                                 "192.168.1.10:2941)");
      continue;
    }
    EXPECT_EQ(got.action, Action::Run) << c.address;
    ASSERT_TRUE(got.target.netio.has_value()) << c.address;
    EXPECT_EQ(got.target.netio->host, c.host);
    EXPECT_EQ(got.target.netio->port, c.port) << c.address;
    EXPECT_TRUE(got.target.shared) << c.address;
    EXPECT_EQ(got.target.dialect, &kHarbourDialect) << c.address;
  }
}

// A name from the command line may name its folder, and the file's
// extension: what tab completion gives.
TEST(CommandLine, ANameMayHaveAFolderAndTheExtension) {
  // A single .dbf ending is removed, in either case: a.dbf.dbf becomes a.dbf. A name that is
  // nothing but .dbf is kept, and /shop has the folder "/", not an empty one.
  const struct {
    const char* operand;
    const char* directory;
    const char* name;
  } cases[] = {
      {"customer", ".", "customer"},
      {"customer.dbf", ".", "customer"},
      {"CUSTOMER.DBF", ".", "CUSTOMER"},
      {"Customer.Dbf", ".", "Customer"},
      {"a.dbf.dbf", ".", "a.dbf"},
      {"customer.dbt", ".", "customer.dbt"},
      {".dbf", ".", ".dbf"},
      {"data/customer.dbf", "data", "customer"},
      {"../x/y/shop", "../x/y", "shop"},
      {"/tmp/shop.DBF", "/tmp", "shop"},
      {"/shop", "/", "shop"},
      {"data/", "data", ""},
      {"", ".", ""},
  };
  for (const auto& c : cases) {
    const NamedDatabase named = split_database_operand(c.operand);
    EXPECT_EQ(named.directory, c.directory) << c.operand;
    EXPECT_EQ(named.name, c.name) << c.operand;
  }
}

// The program itself: what it prints where, and its status.
struct ProgramCase {
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;
};

TEST(CommandLine, TheProgramPrintsHelpVersionAndMisuseWhereTheyBelong) {
  const std::string usage = kUsage;
  const ProgramCase cases[] = {
      {{"--help"}, 0, usage, ""},
      {{"--version"}, 0, std::string("talvenor ") + kVersion + " " + kCopyright + "\n", ""},
      {{"--frobnicate"}, 2, "", "talvenor: unknown option '--frobnicate'\n" + usage},
      {{"-x", "customer"}, 2, "", "talvenor: unknown option '-x'\n" + usage},
  };
  for (const ProgramCase& c : cases) {
    // run_program gives status 127 when the binary cannot be executed, so a wrong path shows up as
    // a status mismatch.
    testing::ChildOutcome got = testing::run_program(TALVENOR_BINARY, c.args);
    EXPECT_EQ(got.status, c.status) << c.args[0];
    EXPECT_EQ(got.out, c.out) << c.args[0];
    EXPECT_EQ(got.err, c.err) << c.args[0];
  }
}

TEST(CommandLine, AfterTheEndOfTheOptionsANameMayBeginWithAMinus) {
  testing::TempDir dir;
  testing::ChildOutcome got = testing::run_program(TALVENOR_BINARY, {"--", "-x"}, dir.path());
  // Status 1 sets a missing table apart from misuse, which ends with 2.
  EXPECT_EQ(got.status, 1);
  const std::string not_available = "\n\t\t\t-X.DBF is NOT Available\n";
  // Guards the subtraction below: with shorter output the unsigned difference would wrap round and
  // substr would throw.
  ASSERT_GE(got.out.size(), not_available.size());
  // Just the end of the output is compared, so text printed before the message may change freely.
  EXPECT_EQ(got.out.substr(got.out.size() - not_available.size()), not_available);
  EXPECT_EQ(got.err, "");
}

}  // namespace
}  // namespace talvenor
