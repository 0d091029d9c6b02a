#include "generator/report_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::make_fields;
using testing::view_of;

struct Column {
  std::string contents;
  std::string heading;
  int width;
  int decimals;
  bool totalled;
};

void word_at(std::string& form, std::size_t at, unsigned value) {
  form[at] = static_cast<char>(value & 0xFF);
  form[at + 1] = static_cast<char>(value >> 8);
}

// The report form dBASE III Plus writes for `title` and `columns`, on its
// default page, laid out here byte by byte.
std::string expected_form(const std::string& title, const std::vector<Column>& columns) {
  std::string form(1990, '\0');
  word_at(form, 0, 2);
  word_at(form, 1988, 2);

  // The expressions, numbered from 0: the title, then each column's
  // contents and heading. Their lengths (with the NUL) at 4, their offsets
  // in the area at 114, the area at 224; at 2 the end of what is used.
  std::vector<std::string> expressions = {title};
  for (const Column& c : columns) {
    expressions.push_back(c.contents);
    expressions.push_back(c.heading);
  }
  std::size_t offset = 0;
  for (std::size_t n = 0; n < expressions.size(); ++n) {
    word_at(form, 4 + 2 * n, static_cast<unsigned>(expressions[n].size() + 1));
    word_at(form, 114 + 2 * n, static_cast<unsigned>(offset));
    form.replace(224 + offset, expressions[n].size(), expressions[n]);
    offset += expressions[n].size() + 1;
  }
  word_at(form, 2, static_cast<unsigned>(offset));

  // The column records of 12 bytes at 1664, the first left unused: width,
  // 3 unused bytes, Y or N, decimals, contents and heading numbers.
  for (std::size_t n = 0; n < columns.size(); ++n) {
    const std::size_t at = 1664 + 12 * (n + 1);
    word_at(form, at, static_cast<unsigned>(columns[n].width));
    form[at + 5] = columns[n].totalled ? 'Y' : 'N';
    word_at(form, at + 6, static_cast<unsigned>(columns[n].decimals));
    word_at(form, at + 8, static_cast<unsigned>(1 + 2 * n));
    word_at(form, at + 10, static_cast<unsigned>(2 + 2 * n));
  }

  // The parameters at 1964: the title's number, no group or subgroup
  // expressions or headings, page width 80, 58 lines, left margin 8, right
  // margin 0, the column count; not double spaced, not a summary, no
  // eject after a group, the options byte 0.
  const unsigned parameters[] = {0,  0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                 80, 58,     8,      0,      static_cast<unsigned>(columns.size())};
  for (std::size_t n = 0; n < 10; ++n) word_at(form, 1964 + 2 * n, parameters[n]);
  form.replace(1984, 3, "NNN");
  return form;
}

// One column a field, as wide as the value printed and its heading; the
// numbers totalled; the memo left out.
TEST(ReportForm, SmallTable) {
  const ProgramView view = view_of("ORDERS", make_fields({{"CODE", 'C', 6, 0},
                                                          {"NOTES", 'M', 10, 0},
                                                          {"AMOUNT", 'N', 10, 2},
                                                          {"QTY", 'N', 2, 0},
                                                          {"DUE", 'D', 8, 0},
                                                          {"PAID", 'L', 1, 0}}),
                                   1);
  EXPECT_EQ(report_form(view), expected_form("ORDERS", {{"CODE", "CODE", 6, 0, false},
                                                        {"AMOUNT", "AMOUNT", 10, 2, true},
                                                        {"QTY", "QTY", 3, 0, true},
                                                        {"DUE", "DUE", 10, 0, false},
                                                        {"PAID", "PAID", 4, 0, false}}));
}

// 72 places between the margins, a blank between two columns. A text
// column is at least 12 places (or the field's length): a longer value wraps
// in it. The texts are taken in field order up to the first that does not
// fit, and those narrowed widened again a place each in turn.
TEST(ReportForm, TextColumnsNarrowedAndWidened) {
  struct Case {
    const char* what;
    FieldTable fields;
    std::vector<Column> columns;
  } cases[] = {
      {"wider than the page: the page's width, the value wraps",
       make_fields({{"OVER", 'C', 73, 0}}),
       {{"OVER", "OVER", 72, 0, false}}},
      {"exactly the page",
       make_fields({{"FULL", 'C', 72, 0}}),
       {{"FULL", "FULL", 72, 0, false}}},
      {"four texts share what the key leaves, the first ones a place more",
       make_fields({{"CODE", 'C', 6, 0}, {"A", 'C', 30, 0}, {"B", 'C', 30, 0},
                    {"C", 'C', 30, 0}, {"D", 'C', 30, 0}}),
       {{"CODE", "CODE", 6, 0, false}, {"A", "A", 16, 0, false}, {"B", "B", 16, 0, false},
        {"C", "C", 15, 0, false}, {"D", "D", 15, 0, false}}},
      {"the texts end at the first that does not fit; the total before them",
       make_fields({{"CODE", 'C', 6, 0}, {"T1", 'C', 40, 0}, {"T2", 'C', 40, 0},
                    {"AMOUNT", 'N', 8, 2}, {"T3", 'C', 40, 0}, {"T4", 'C', 40, 0},
                    {"T5", 'C', 40, 0}, {"X", 'C', 1, 0}}),
       {{"CODE", "CODE", 6, 0, false}, {"T1", "T1", 14, 0, false}, {"T2", "T2", 13, 0, false},
        {"T3", "T3", 13, 0, false}, {"T4", "T4", 13, 0, false},
        {"AMOUNT", "AMOUNT", 8, 2, true}}},
      {"the decimals as the high byte of a character field's length",
       make_fields({{"LONG", 'C', 10, 1}, {"SHORT", 'C', 10, 0}}),
       {{"LONG", "LONG", 61, 0, false}, {"SHORT", "SHORT", 10, 0, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(report_form(view_of("WIDE", c.fields, 1)), expected_form("WIDE", c.columns));
  }
}

// Of 50 one-place fields, 24 get a column: the form has no room for more.
TEST(ReportForm, FiftyFieldsAtMostTwentyFourColumns) {
  FieldTable fields;
  std::vector<Column> columns;
  for (int i = 0; i < 50; ++i) {
    FieldDescriptor& f = fields.fields[fields.count++];
    std::string name(1, static_cast<char>('A' + i % 26));
    if (i >= 26) name = "A" + name;
    std::strcpy(f.name, name.c_str());
    f.type = 'C';
    f.length = 1;
    if (i < 24) columns.push_back({name, name, 1, 0, false});
  }
  EXPECT_EQ(report_form(view_of("LETTERS", fields, 1)), expected_form("LETTERS", columns));
}

// The fifty fields of every dBASE type, keyed on PARTNO: the key, then the
// texts, REMARKTEXT narrowed to what the others leave; the totalled numbers
// in a third of the page (FRACTION no longer fits there, nor does anything
// after the texts); the memos left out.
TEST(ReportForm, FiftyFieldsOfEveryType) {
  const FieldTable fields = make_fields({
      {"ITEMNO", 'C', 6, 0},    {"REMARKTEXT", 'C', 200, 0}, {"QTY", 'N', 5, 0},
      {"PRICE", 'N', 8, 2},     {"RATIO", 'N', 3, 3},        {"FRACTION", 'N', 2, 5},
      {"ORDERED", 'D', 8, 0},   {"PAID", 'L', 1, 0},         {"NOTES", 'M', 10, 0},
      {"WEIGHT", 'F', 12, 4},   {"X", 'C', 1, 0},            {"ZIP", 'C', 5, 0},
      {"STATE", 'C', 2, 0},     {"TOTAL", 'N', 12, 2},       {"SHIPPED", 'D', 8, 0},
      {"TAXABLE", 'L', 1, 0},   {"HISTORY", 'M', 10, 0},     {"CITY", 'C', 20, 0},
      {"COUNT", 'N', 3, 0},     {"PHONE", 'C', 14, 0},       {"STREET", 'C', 30, 0},
      {"RATE", 'N', 6, 4},      {"DUE", 'D', 8, 0},          {"ACTIVE", 'L', 1, 0},
      {"PARTNO", 'C', 12, 0},   {"COMMENTS", 'M', 10, 0},    {"VENDOR", 'C', 30, 0},
      {"COST", 'N', 10, 2},     {"RECEIVED", 'D', 8, 0},     {"RUSH", 'L', 1, 0},
      {"BIN", 'C', 4, 0},       {"ONHAND", 'N', 7, 0},       {"DIMENSION", 'F', 8, 2},
      {"COLOR", 'C', 10, 0},    {"DISCOUNT", 'N', 4, 1},     {"COUNTED", 'D', 8, 0},
      {"RETIRED", 'L', 1, 0},   {"CATEGORY", 'C', 8, 0},     {"MARGIN", 'N', 5, 3},
      {"BUYER", 'C', 20, 0},    {"REGION", 'C', 3, 0},       {"LEADDAYS", 'N', 3, 0},
      {"REORDERED", 'D', 8, 0}, {"STOCKED", 'L', 1, 0},      {"WARNINGS", 'M', 10, 0},
      {"GRADE", 'C', 1, 0},     {"VOLUME", 'N', 19, 4},      {"CHECKED", 'D', 8, 0},
      {"APPROVED", 'L', 1, 0},  {"SUPPLIERNO", 'C', 10, 0},
  });
  ASSERT_EQ(fields.count, 50);
  // Harbour holds no value in RATIO and FRACTION, but reads them; it opens
  // F fields, dBASE III Plus does not.
  const std::vector<Column> columns = {
      {"PARTNO", "PARTNO", 12, 0, false},        {"ITEMNO", "ITEMNO", 6, 0, false},
      {"REMARKTEXT", "REMARKTEXT", 17, 0, false}, {"X", "X", 1, 0, false},
      {"ZIP", "ZIP", 5, 0, false},               {"STATE", "STATE", 5, 0, false},
      {"QTY", "QTY", 5, 0, true},                {"PRICE", "PRICE", 8, 2, true},
      {"RATIO", "RATIO", 5, 3, true}};
  struct Case {
    const Dialect* dialect;
    std::vector<Column> columns;
  } cases[] = {{&kDbaseDialect, columns}, {&kHarbourDialect, columns}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialect->engine);
    EXPECT_EQ(report_form(view_of("ALLTYPES", fields, 25, {c.dialect, 0x03, ""})),
              expected_form("ALLTYPES", c.columns));
  }
}

// Visual FoxPro's types in Harbour: a date-time as HB_TTOC's text (a column
// picture would show its time alone), after the integer and currency
// totalled; AMOUNT, too wide for a third of the page, taken after the texts.
TEST(ReportForm, VisualFoxProTable) {
  const FieldTable fields = make_fields(
      {{"CODE", 'C', 6, 0}, {"SEEN", 'T', 8, 0}, {"COUNT", 'I', 4, 0}, {"AMOUNT", 'Y', 8, 4},
       {"PHOTO", 'P', 4, 0}, {"AUTO", '+', 4, 0}});
  EXPECT_EQ(report_form(view_of("VISITS", fields, 1, {&kHarbourDialect, 0x30, ""})),
            expected_form("VISITS", {{"CODE", "CODE", 6, 0, false},
                                     {"COUNT", "COUNT", 11, 0, true},
                                     {"AMOUNT", "AMOUNT", 21, 4, true},
                                     {"HB_TTOC(SEEN)", "SEEN", 23, 0, false}}));
}

// A number that is the key names its record: it is not totalled. In a
// table of a double-byte code page text is not narrowed, where a wrap at a
// count of bytes would split a character.
TEST(ReportForm, KeyNotTotalledAndDoubleByteTextWhole) {
  EXPECT_EQ(report_form(view_of("ORDERS", make_fields({{"ID", 'N', 6, 0}, {"NAME", 'C', 20, 0},
                                                       {"AMOUNT", 'N', 8, 2}}),
                                1)),
            expected_form("ORDERS", {{"ID", "ID", 6, 0, false},
                                     {"NAME", "NAME", 20, 0, false},
                                     {"AMOUNT", "AMOUNT", 8, 2, true}}));
  const FieldTable fields =
      make_fields({{"CODE", 'C', 6, 0}, {"A", 'C', 40, 0}, {"B", 'C', 40, 0}});
  EXPECT_EQ(report_form(view_of("GBK", fields, 1, {&kHarbourDialect, 0x03, "", 0x4D})),
            expected_form("GBK", {{"CODE", "CODE", 6, 0, false}, {"A", "A", 40, 0, false}}));
  EXPECT_EQ(report_form(view_of("GBK", fields, 1, {&kHarbourDialect, 0x03, "", 0x10})),
            expected_form("GBK", {{"CODE", "CODE", 6, 0, false}, {"A", "A", 32, 0, false},
                                  {"B", "B", 32, 0, false}}));
}

TEST(ReportForm, NothingToPrint) {
  EXPECT_EQ(report_form(view_of("MEMOS", make_fields({{"NOTES", 'M', 10, 0}}), 1)),
            expected_form("MEMOS", {}));
}

}  // namespace
}  // namespace talvenor
