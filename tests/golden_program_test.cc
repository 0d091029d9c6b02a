// Whole runs against the golden program files: each database of the table is
// run through Talvenor in a fresh directory, and the NAME.PRG it writes must
// be tests/golden/NAME.PRG byte for byte. The golden files were written once
// by a real run and checked line by line; this test only reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "console_fixture.h"
#include "driver/run.h"
#include "harbour_rules.h"
#include "records/dialect.h"
#include "records/program_variables.h"
#include "temp_dir.h"

namespace talvenor {
namespace {

struct GoldenCase {
  const char* database_file;  // in the source tree
  const char* database_name;
  const char* index_answer;   // typed over the index prompt's "01"
};

// The databases other than CUSTOMER and LIBRARY come from
// tools/make_golden_databases.py.
const GoldenCase kCases[] = {
    {"examples/CUSTOMER.DBF", "CUSTOMER", "01"},
    {"tests/fixtures/LIBRARY.DBF", "LIBRARY", "02"},
    {"tests/golden/AB.DBF", "AB", "01"},
    {"tests/golden/ALLTYPES.DBF", "ALLTYPES", "25"},
    {"tests/golden/JOURNAL.DBF", "JOURNAL", "02"},
    {"tests/golden/KUNDEN.DBF", "KUNDEN", "01"},
    {"tests/golden/POINTS.DBF", "POINTS", "01"},
    {"tests/golden/STOCK.DBF", "STOCK", "21"},
    {"tests/golden/VISITS.DBF", "VISITS", "01"},
};
// The shared programs: a dBASE III table and a FoxPro one.
const GoldenCase kSharedCases[] = {
    {"examples/CUSTOMER.DBF", "CUSTOMER", "01"},
    {"tests/golden/VISITS.DBF", "VISITS", "01"},
};

std::string source_path(const std::string& relative) {
  return std::string(TALVENOR_SOURCE_DIR) + "/" + relative;
}

// The whole file as bytes; empty when it cannot be read.
std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Carriage returns, line feeds and tabs made visible.
std::string visible(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

// The line of `text` that begins at `start`, with its line end.
std::string line_from(const std::string& text, std::size_t start) {
  if (start >= text.size()) return {};
  std::size_t end = text.find('\n', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

// Where `actual` first departs from `expected`, by line, for a failure message.
std::string first_difference(const std::string& expected, const std::string& actual) {
  std::size_t start = 0;
  for (int line = 1; start < expected.size() || start < actual.size(); ++line) {
    std::string want = line_from(expected, start);
    std::string got = line_from(actual, start);
    if (want != got) {
      return "first difference in line " + std::to_string(line) + "\n  expected: \"" +
             visible(want) + "\"\n  actual:   \"" + visible(got) + "\"";
    }
    start += want.size();
  }
  return "no difference";
}

std::size_t count_of(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// The date the golden companion files carry: 1988-06-15, noon.
std::time_t the_golden_date() {
  std::tm noon{};
  noon.tm_year = 88;
  noon.tm_mon = 5;
  noon.tm_mday = 15;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  return std::mktime(&noon);
}

// Runs Talvenor on the database of `c` in a fresh directory and compares the
// program file, and the report and label forms where it has them, with the
// golden files of that database in `golden_dir`.
void expect_golden_program(const GoldenCase& c, const ProgramTarget& target,
                           const std::string& golden_dir, std::size_t separators) {
  SCOPED_TRACE(golden_dir + c.database_name);
  const std::string database = read_bytes(source_path(c.database_file));
  ASSERT_FALSE(database.empty()) << "cannot read " << c.database_file;
  const std::string golden_file = golden_dir + c.database_name + ".PRG";
  const std::string expected = read_bytes(source_path(golden_file));
  ASSERT_FALSE(expected.empty()) << "cannot read " << golden_file;

  testing::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string dbf_name = std::string(c.database_name) + ".DBF";
  dir.write(dbf_name, database);

  testing::ConsoleHarness harness(std::string(c.index_answer) + "\r");
  RunOptions options;
  options.target = target;
  options.now = the_golden_date();
  RunResult result = run_talvenor(harness.console, {c.database_name}, dir.path(), options);

  EXPECT_EQ(result.status, 0) << result.message;
  EXPECT_TRUE(dir.read(dbf_name) == database) << dbf_name << " changed";
  // The expectation itself: its separators, every line end CR LF.
  EXPECT_EQ(count_of(expected, "\r\n\r\n\t" + std::string(55, '*') + "\r\n"), separators);
  EXPECT_EQ(count_of(expected, "\n"), count_of(expected, "\r\n"));
  EXPECT_EQ(count_of(expected, "\r"), count_of(expected, "\r\n"));
  const std::string actual = dir.read(std::string(c.database_name) + ".PRG");
  EXPECT_TRUE(actual == expected) << first_difference(expected, actual);
  // Every slot of the generator's text was filled: none is left in the file.
  EXPECT_FALSE(testing::holds_a_slot(actual));

  // The companion files, where the golden database has them; the template
  // is the same for every database.
  for (const char* extension : {".FRM", ".LBL"}) {
    const std::string name = std::string(c.database_name) + extension;
    const std::string golden_form = read_bytes(source_path(golden_dir + name));
    if (golden_form.empty()) continue;
    EXPECT_TRUE(dir.read(name) == golden_form) << name << " differs from " << golden_dir << name;
  }
  EXPECT_TRUE(dir.read("TALVENOR.DBF") == read_bytes(source_path("tests/golden/TALVENOR.DBF")))
      << "TALVENOR.DBF differs from tests/golden/TALVENOR.DBF";
}

ProgramTarget target_of(const Dialect& dialect, bool shared = false) {
  ProgramTarget target;
  target.dialect = &dialect;
  target.shared = shared;
  return target;
}

// One separator before each procedure and function, before the generic
// routines' comment and before the closing comment; in dBASE III Plus's
// dialect one more, before the start code, which is no procedure there.
std::size_t separators_of(const std::string& golden, const Dialect& dialect) {
  return count_of(golden, "\r\nPROCEDURE ") + count_of(golden, "\r\nFUNCTION ") +
         count_of(golden, "\r\n#pragma BEGINDUMP") + (&dialect == &kDbaseDialect ? 3 : 2);
}

// A form of two pages has its _READ procedure more.
TEST(GoldenProgram, EachDatabaseGivesItsGoldenProgramFile) {
  for (const GoldenCase& c : kCases) {
    const std::string golden =
        read_bytes(source_path(std::string("tests/golden/") + c.database_name + ".PRG"));
    expect_golden_program(c, target_of(kDbaseDialect), "tests/golden/",
                          separators_of(golden, kDbaseDialect));
  }
}

// In Harbour's dialect the start code is a procedure too, databases with
// memo fields have two more, and there are support functions.
TEST(GoldenProgram, EachDatabaseGivesItsGoldenHarbourProgramFile) {
  for (const GoldenCase& c : kCases) {
    const std::string golden = read_bytes(source_path(std::string("tests/golden/harbour/") +
                                                      c.database_name + ".PRG"));
    expect_golden_program(c, target_of(kHarbourDialect), "tests/golden/harbour/",
                          separators_of(golden, kHarbourDialect));
  }
}

// The shared program, in both dialects and, in Harbour's, through a NETIO
// server.
TEST(GoldenProgram, TheSharedProgramsOfBothDialects) {
  ProgramTarget netio = target_of(kHarbourDialect, true);
  netio.netio = NetioAddress{"192.168.1.10", 2941};
  const struct {
    ProgramTarget target;
    const char* golden_dir;
  } targets[] = {
      {target_of(kDbaseDialect, true), "tests/golden/shared/"},
      {target_of(kHarbourDialect, true), "tests/golden/harbour/shared/"},
      {netio, "tests/golden/harbour/netio/"},
  };
  for (const auto& t : targets) {
    for (const GoldenCase& c : kSharedCases) {
      const std::string golden =
          read_bytes(source_path(std::string(t.golden_dir) + c.database_name + ".PRG"));
      expect_golden_program(c, t.target, t.golden_dir, separators_of(golden, *t.target.dialect));
    }
  }
}

bool is_name_char(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

std::string trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(" \t\r"));
  text.erase(text.find_last_not_of(" \t\r") + 1);
  return text;
}

// The variables a line of program text makes: by assignment (NAME = ...,
// also as the command of ON ERROR), as parameters, or as the error of
// RECOVER USING.
std::vector<std::string> variables_made(const std::string& line) {
  const std::string code = trimmed(line);
  // ON ERROR runs the command after it.
  if (code.rfind("ON ERROR ", 0) == 0) return variables_made(code.substr(9));
  std::vector<std::string> names;
  if (code.rfind("PARAMETER ", 0) == 0) {
    std::istringstream params(code.substr(10));
    for (std::string p; std::getline(params, p, ',');) names.push_back(trimmed(p));
  } else if (code.find("RECOVER USING ") != std::string::npos) {
    names.push_back(trimmed(code.substr(code.find("RECOVER USING ") + 14)));
  } else {
    std::size_t n = 0;
    while (n < code.size() && is_name_char(code[n])) ++n;
    if (n > 0 && code.compare(n, 3, " = ") == 0) names.push_back(code.substr(0, n));
  }
  return names;
}

// A table's own variable: its flags, or a field's (the database name, _
// and the field's number).
bool table_own(const std::string& name) {
  for (const char* flag : {"_AFLAG", "_DFLAG", "_DONE", "_PAGE"})
    if (name.size() > std::strlen(flag) &&
        name.compare(name.size() - std::strlen(flag), std::string::npos, flag) == 0)
      return true;
  const std::size_t underscore = name.rfind('_');
  return underscore != std::string::npos && underscore + 1 < name.size() &&
         name.find_first_not_of("0123456789", underscore + 1) == std::string::npos;
}

// The code of a line (before its && comment) reads `name` by its bare name:
// not as M->NAME, not as &NAME.
bool reads_bare(const std::string& line, const std::string& name) {
  const std::string code = line.substr(0, line.find("&&"));
  for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
    const char before = at == 0 ? ' ' : code[at - 1];
    const std::size_t end = at + name.size();
    const char after = end < code.size() ? code[end] : ' ';
    if (!is_name_char(before) && before != '>' && before != '&' && !is_name_char(after)) return true;
  }
  return false;
}

// Every variable a golden program makes is one the notes know it reads by
// its bare name (so that a field of that name is reported), one of the
// table's own, or one it reads only as M->NAME or as &NAME (a macro, which
// only a variable can be).
TEST(GoldenProgram, EveryVariableAFieldCouldHideIsKnownToTheNotes) {
  const struct {
    const Dialect* dialect;
    const char* dir;
  } dirs[] = {{&kDbaseDialect, "tests/golden/"},
              {&kHarbourDialect, "tests/golden/harbour/"},
              {&kDbaseDialect, "tests/golden/shared/"},
              {&kHarbourDialect, "tests/golden/harbour/shared/"},
              {&kHarbourDialect, "tests/golden/harbour/netio/"}};
  for (const auto& d : dirs) {
    std::set<std::string> known;
    std::vector<const char* const*> lists = variables_of(*d.dialect);
    lists.push_back(kProgramVariables);
    for (const char* const* list : lists)
      for (const char* const* v = list; *v != nullptr; ++v) known.insert(*v);
    for (const GoldenCase& c : kCases) {
      const std::string text = read_bytes(source_path(std::string(d.dir) + c.database_name + ".PRG"));
      if (text.empty()) continue;
      SCOPED_TRACE(std::string(d.dir) + c.database_name);
      std::set<std::string> made;
      std::istringstream lines(text);
      for (std::string line; std::getline(lines, line);)
        for (const std::string& name : variables_made(line)) made.insert(name);
      for (const std::string& name : made) {
        if (known.count(name) != 0 || table_own(name)) continue;
        std::istringstream again(text);
        for (std::string line; std::getline(again, line);) {
          const std::vector<std::string> here = variables_made(line);
          if (std::find(here.begin(), here.end(), name) != here.end()) continue;
          EXPECT_FALSE(reads_bare(line, name))
              << name << " is read by its bare name, and the notes do not know it: " << line;
        }
      }
    }
  }
}

}  // namespace
}  // namespace talvenor
