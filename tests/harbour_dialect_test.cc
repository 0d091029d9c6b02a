// The rules of Harbour's dialect that hold for every program written in it:
// no numeric literal ends in a point, no procedure is named like a function
// that Harbour takes as its own, and no code stands before the first
// procedure. Checked over databases of every kind of field and of names that
// are Harbour's own.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "generator/program.h"
#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::generated;
using testing::make_fields;

const ProgramTarget kHarbour{Dialect::kHarbour, TableFormat::kDbase, FileCase::kUpper};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The numeric literals of a line that end in a point, outside quoted text
// and comments.
std::vector<std::string> literals_ending_in_a_point(const std::string& line) {
  std::vector<std::string> found;
  if (line.rfind("*", 0) == 0) return found;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    if (c == '&' && i + 1 < line.size() && line[i + 1] == '&') break;
    bool starts = (std::isdigit(static_cast<unsigned char>(c)) || c == '.') &&
                  (i == 0 || !is_name_char(line[i - 1]));
    if (!starts) continue;
    std::size_t end = i;
    while (end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.'))
      ++end;
    std::string literal = line.substr(i, end - i);
    bool has_digit = literal.find_first_of("0123456789") != std::string::npos;
    bool word_follows = end < line.size() && std::isalpha(static_cast<unsigned char>(line[end]));
    if (has_digit && literal.back() == '.' && !word_follows) found.push_back(literal);
    i = end - 1;
  }
  return found;
}

// Functions that Harbour's compiler keeps for itself: a procedure may not be
// named like one, nor, for the first group, like any of its first four or
// more letters (LAST would be LASTREC).
const char* const kAbbreviated[] = {
    "BREAK",  "CMONTH",  "DELETED",  "DEVPOS",   "EMPTY",     "FCOUNT", "FIELDNAME",
    "FLOCK",  "FOUND",   "INKEY",    "LASTREC",  "LOWER",     "LTRIM",  "MONTH",
    "PCOUNT", "QSELF",   "RECCOUNT", "RECNO",    "REPLICATE", "RLOCK",  "ROUND",
    "RTRIM",  "SECONDS", "SELECT",   "SETPOS",   "SETPOSBS",  "SPACE",  "SUBSTR",
    "TRANSFORM", "UPPER", "VALTYPE"};
const char* const kExact[] = {"AADD", "ABS",  "ASC",  "AT",   "BOF",  "CDOW", "CHR",  "COL",
                              "CTOD", "DATE", "DAY",  "DBSELECTAREA", "DOW", "DTOC", "DTOS",
                              "EOF",  "EXP",  "INT",  "LEFT", "LEN",  "LOCK", "LOG",  "MAX",
                              "MIN",  "PCOL", "PROW", "ROW",  "SQRT", "STR",  "TIME", "TRIM",
                              "TYPE", "VAL",  "WORD", "YEAR"};

bool taken_by_harbour(const std::string& name) {
  for (const char* f : kExact)
    if (name == f) return true;
  for (const char* f : kAbbreviated)
    if (name.size() >= 4 && std::strncmp(f, name.c_str(), name.size()) == 0) return true;
  // Harbour's library: HB_..., HS_..., SX_..., RDD_... and _...
  for (const char* prefix : {"HB_", "HS_", "SX_", "RDD_", "_"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

struct Database {
  const char* name;
  FieldTable fields;
  int index_field;
};

std::vector<Database> databases() {
  FieldTable every_type = make_fields({{"CODE", 'C', 6, 0},   {"COUNT", 'N', 5, 0},
                                       {"PRICE", 'N', 10, 2}, {"RATIO", 'N', 3, 3},
                                       {"TINY", 'N', 1, 0},   {"NONE", 'N', 0, 0},
                                       {"WEIGHT", 'F', 8, 2}, {"SINCE", 'D', 8, 0},
                                       {"PAID", 'L', 1, 0},   {"NOTES", 'M', 10, 0},
                                       {"STAMP", 'T', 8, 0}});
  std::vector<Database> all;
  for (const char* name : {"CUSTOMER", "EMPTY", "DATE", "FILE", "TOP", "LAST", "SPACE", "HB",
                           "HS", "SX", "RDD", "_", "__X", "ABCDEFGHIJK", "A1"})
    all.push_back({name, every_type, 1});
  return all;
}

TEST(HarbourDialect, NoNumericLiteralEndsInAPoint) {
  for (const Database& d : databases()) {
    std::string text = generated(d.name, d.fields, d.index_field, write_program, kHarbour);
    for (const std::string& line : lines_of(text))
      EXPECT_TRUE(literals_ending_in_a_point(line).empty()) << d.name << ": " << line;
  }
  // The check itself finds them where the dBASE III Plus program has them.
  EXPECT_EQ(literals_ending_in_a_point("\tCUSTOME_10 = 000000.\t&&\tfield 10"),
            std::vector<std::string>{"000000."});
  EXPECT_EQ(literals_ending_in_a_point("\tX =   0.\t\t&& Numeric Field"), std::vector<std::string>{"0."});
  EXPECT_TRUE(literals_ending_in_a_point("\tUSE AB1.DBF\t&& 1.").empty());
}

TEST(HarbourDialect, NoProcedureIsNamedLikeOneOfHarboursOwn) {
  for (const Database& d : databases()) {
    std::string text = generated(d.name, d.fields, d.index_field, write_program, kHarbour);
    for (const std::string& line : lines_of(text)) {
      if (line.rfind("PROCEDURE ", 0) != 0) continue;
      std::string name = line.substr(10);
      name = name.substr(0, name.find_first_of("\t "));
      EXPECT_FALSE(taken_by_harbour(name)) << d.name << ": " << line;
    }
  }
  EXPECT_TRUE(taken_by_harbour("LAST"));
  EXPECT_TRUE(taken_by_harbour("__GET"));
  EXPECT_FALSE(taken_by_harbour("BOTTOM"));
}

// Code before the first PROCEDURE would become a procedure named after the
// file: only comments and blank lines stand before it.
TEST(HarbourDialect, TheStartCodeIsAProcedureOfItsOwn) {
  for (const Database& d : databases()) {
    std::string text = generated(d.name, d.fields, d.index_field, write_program, kHarbour);
    for (const std::string& line : lines_of(text)) {
      if (line.rfind("PROCEDURE ", 0) == 0) {
        EXPECT_NE(line.find("_START\t\t&&\tStart of Program"), std::string::npos) << line;
        break;
      }
      std::size_t first = line.find_first_not_of(" \t");
      EXPECT_TRUE(first == std::string::npos || line[first] == '*') << d.name << ": " << line;
    }
  }
}

}  // namespace
}  // namespace talvenor
