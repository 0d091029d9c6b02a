/*
 * Checks how a table field is turned into what a printed form needs: an expression for its value,
 * an expression for its text, a width, a decimal count, and whether it is character data or can be
 * totalled. Each table row builds a small view for one dialect and table version, asks
 * printed_field for one field of it, and compares the result member by member. An empty result
 * means the field is not printed. A separate test covers names longer than ten characters.
 */
#include "generator/printed_field.h"

#include <gtest/gtest.h>

#include <string>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::make_fields;
using testing::view_of;

const testing::Target kDbase = {};
const testing::Target kHarbour = {&kHarbourDialect, 0x03, ""};
// The same dialect as kHarbour with another version byte, used for the rows with binary number,
// currency and date-time letters such as I, Y and T.
const testing::Target kHarbourVisualFoxPro = {&kHarbourDialect, 0x30, ""};

struct Case {
  const testing::Target* target;
  testing::FieldSpec field;
  // When false, an empty result is expected and the members below are not compared.
  bool printed;
  // Differs from text where printing needs a conversion: a date's value is DUE but its text
  // DTOC(DUE). A date-time has HB_TTOC(...) for both.
  const char* value;
  const char* text;
  // For N and F the larger of the declared length and decimals + 2, so N 3,3 gives 5. A four-byte
  // integer gives 11: ten digits and a sign. The C field declared 44,1 gives 300, its decimals
  // counting as the high byte of the length: 44 + 1 * 256.
  int width;
  int decimals;
  bool character;
  // Not the same as numeric: the + and ^ rows print through STR yet expect false.
  bool totalled;
};

// Each letter as the forms print it. Dates take ten places and date-times
// 23 (the program sets the century on); a number at least its decimals, a
// digit and the point; a binary integer the digits of its bytes and a sign.
// Memos, binary data and letters the engine does not open are not printed.
TEST(PrintedField, EachLetter) {
  const Case cases[] = {
      {&kDbase, {"NAME", 'C', 20, 0}, true, "NAME", "NAME", 20, 0, true, false},
      {&kHarbour, {"LONG", 'C', 44, 1}, true, "LONG", "LONG", 300, 0, true, false},
      {&kDbase, {"PRICE", 'N', 8, 2}, true, "PRICE", "LTRIM(STR(PRICE, 8, 2))", 8, 2, false, true},
      {&kDbase, {"QTY", 'N', 5, 0}, true, "QTY", "LTRIM(STR(QTY, 5))", 5, 0, false, true},
      {&kDbase, {"RATIO", 'N', 3, 3}, true, "RATIO", "LTRIM(STR(RATIO, 5, 3))", 5, 3, false, true},
      {&kHarbour, {"FRACTION", 'N', 2, 5}, true, "FRACTION", "LTRIM(STR(FRACTION, 7, 5))", 7, 5,
       false, true},
      {&kHarbour, {"WEIGHT", 'F', 12, 4}, true, "WEIGHT", "LTRIM(STR(WEIGHT, 12, 4))", 12, 4,
       false, true},
      {&kDbase, {"DUE", 'D', 8, 0}, true, "DUE", "DTOC(DUE)", 10, 0, false, false},
      {&kDbase, {"OK", 'L', 1, 0}, true, "OK", "IIF(OK, \".T.\", \".F.\")", 3, 0, false, false},
      {&kDbase, {"NOTES", 'M', 10, 0}, false, "", "", 0, 0, false, false},
      {&kHarbourVisualFoxPro, {"COUNT", 'I', 4, 0}, true, "COUNT", "LTRIM(STR(COUNT, 11))", 11, 0,
       false, true},
      {&kHarbourVisualFoxPro, {"BIG", 'I', 8, 0}, true, "BIG", "LTRIM(STR(BIG, 20))", 20, 0, false,
       true},
      {&kHarbourVisualFoxPro, {"AMOUNT", 'Y', 8, 4}, true, "AMOUNT", "LTRIM(STR(AMOUNT, 21, 4))",
       21, 4, false, true},
      {&kHarbourVisualFoxPro, {"RATE", 'B', 8, 2}, true, "RATE", "LTRIM(STR(RATE, 20, 2))", 20, 2,
       false, true},
      {&kHarbourVisualFoxPro, {"SERIAL", '+', 4, 0}, true, "SERIAL", "LTRIM(STR(SERIAL, 11))", 11, 0,
       false, false},
      {&kHarbourVisualFoxPro, {"VERSION", '^', 8, 0}, true, "VERSION", "LTRIM(STR(VERSION, 20))",
       20, 0, false, false},
      {&kHarbourVisualFoxPro, {"SEEN", 'T', 8, 0}, true, "HB_TTOC(SEEN)", "HB_TTOC(SEEN)", 23, 0,
       false, false},
      {&kHarbour, {"STAMP", '@', 8, 0}, true, "HB_TTOC(STAMP)", "HB_TTOC(STAMP)", 23, 0, false,
       false},
      {&kHarbour, {"CHANGED", '=', 8, 0}, true, "HB_TTOC(CHANGED)", "HB_TTOC(CHANGED)", 23, 0,
       false, false},
      {&kHarbourVisualFoxPro, {"PHOTO", 'P', 4, 0}, false, "", "", 0, 0, false, false},
      {&kHarbourVisualFoxPro, {"DOC", 'G', 4, 0}, false, "", "", 0, 0, false, false},
      {&kHarbourVisualFoxPro, {"DATA", 'W', 4, 0}, false, "", "", 0, 0, false, false},
      {&kHarbourVisualFoxPro, {"BYTES", 'Q', 10, 0}, false, "", "", 0, 0, false, false},
      {&kHarbourVisualFoxPro, {"TEXT", 'V', 10, 0}, false, "", "", 0, 0, false, false},
      {&kHarbour, {"ODD", 'X', 4, 0}, false, "", "", 0, 0, false, false},
      // dBASE III Plus knows none of the others.
      {&kDbase, {"WEIGHT", 'F', 12, 4}, false, "", "", 0, 0, false, false},
      {&kDbase, {"COUNT", 'I', 4, 0}, false, "", "", 0, 0, false, false},
      {&kDbase, {"SEEN", 'T', 8, 0}, false, "", "", 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field.name) + " " + c.field.type);
    // KEY takes place 1, so the field under test is number 2; fields count from 1.
    const ProgramView view =
        view_of("T", make_fields({{"KEY", 'C', 1, 0}, c.field}), 1, *c.target);
    const std::optional<PrintedField> p = printed_field(view, 2);
    // ASSERT leaves the whole test on a mismatch, so an unexpectedly empty result is never
    // dereferenced below.
    ASSERT_EQ(p.has_value(), c.printed);
    if (!p) continue;
    EXPECT_EQ(p->value, c.value);
    EXPECT_EQ(p->text, c.text);
    EXPECT_EQ(p->width, c.width);
    EXPECT_EQ(p->decimals, c.decimals);
    EXPECT_EQ(p->character, c.character);
    EXPECT_EQ(p->totalled, c.totalled);
  }
}

// Harbour reads ten characters of a name: the forms name the field so.
TEST(PrintedField, NameAsTheEngineReadsIt) {
  const ProgramView view =
      view_of("T", make_fields({{"FOLLOWUPDAY", 'C', 8, 0}}), 1, kHarbourVisualFoxPro);
  EXPECT_EQ(printed_field(view, 1)->value, "FOLLOWUPDA");
}

}  // namespace
}  // namespace talvenor
