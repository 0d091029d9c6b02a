/*
 * Builds the expected bytes of a label form by hand and compares them with what label_form returns
 * for a table's fields. Each row of the one test pairs a field table and a target with the
 * expressions its label should print, and expected_form lays these out at fixed offsets. The
 * comparison covers the whole form, so a wrong size, offset or filler byte fails a row just as a
 * wrong expression does.
 */
#include "generator/label_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::make_fields;
using testing::view_of;

// The label form dBASE III Plus writes for `remark` and `lines`, laid out
// here byte by byte: the byte 2 first and last; the remark in 60 places at
// 1; at 61 the words height 5, width 35, left margin 0, a line between
// labels, no spaces between them, one across; from 73 each line's contents
// in 60 places, all 16 of them blank-filled.
std::string expected_form(const std::string& remark, const std::vector<std::string>& lines) {
  // The length is 73 + 16 * 60 + 1 = 1034. Starting from blanks means that a short remark, a short
  // line or an absent line needs no padding of its own.
  std::string form(1034, ' ');
  form[0] = 2;
  form[1033] = 2;
  // Replacing as many characters as are put in keeps the length and every later offset. This holds
  // for a remark of at most 60 characters; a longer one would run into the sizes at 61.
  form.replace(1, remark.size(), remark);
  const unsigned sizes[] = {5, 35, 0, 1, 0, 1};
  for (std::size_t n = 0; n < 6; ++n) {
    form[61 + 2 * n] = static_cast<char>(sizes[n]);
    // Each word is stored low byte first, and the high byte has to be cleared because the form was
    // filled with blanks. The width goes to 63 and 64 as 35 and 0; a blank left at 64 would make
    // it 35 + 32 * 256 = 8227.
    form[62 + 2 * n] = '\0';
  }
  // Line n starts at 73 + 60 * n, so the second is at 133. An expression must fit its 60 places,
  // or it would spill into the next line's.
  for (std::size_t n = 0; n < lines.size(); ++n) form.replace(73 + 60 * n, lines[n].size(), lines[n]);
  return form;
}

TEST(LabelForm, Lines) {
  struct Case {
    const char* what;
    // Empty braces take the fixture's defaults. The target affects the expressions: a numeric ZIP
    // of 5 digits is STRZERO(ZIP, 5) for Harbour but LTRIM(STR(zip, 5)) by default.
    testing::Target target;
    FieldTable fields;
    // At most five, the label's height: D and WEIGHT, each sixth in line, are dropped. The town
    // line split into FIELDGET parts would take 63 characters if joined, over the 60 places.
    std::vector<std::string> lines;
  } cases[] = {
      {"an address: name, company, street, then city, state and ZIP on a line", {},
       make_fields({{"CUSTNO", 'C', 6, 0}, {"BALANCE", 'N', 10, 2}, {"NAME", 'C', 30, 0},
                    {"NOTES", 'M', 10, 0}, {"COMPANY", 'C', 30, 0}, {"STREET", 'C', 30, 0},
                    {"CITY", 'C', 20, 0}, {"STATE", 'C', 2, 0}, {"ZIP", 'C', 10, 0},
                    {"PHONE", 'C', 14, 0}}),
       {"NAME", "COMPANY", "STREET", "TRIM(CITY) + \" \" + TRIM(STATE) + \" \" + ZIP"}},
      {"a German address: VORNAME before NAME, the PLZ before the ORT", {},
       make_fields({{"KDNR", 'C', 6, 0}, {"VORNAME", 'C', 20, 0}, {"NAME", 'C', 25, 0},
                    {"FIRMA", 'C', 30, 0}, {"STRASSE", 'C', 30, 0}, {"ORT", 'C', 25, 0},
                    {"PLZ", 'C', 5, 0}}),
       {"TRIM(VORNAME) + \" \" + NAME", "FIRMA", "STRASSE", "TRIM(PLZ) + \" \" + ORT"}},
      {"first and last names, two street lines, a number for the ZIP, names in lower case", {},
       make_fields({{"id", 'N', 6, 0}, {"lastname", 'C', 20, 0}, {"firstname", 'C', 15, 0},
                    {"address1", 'C', 30, 0}, {"address2", 'C', 30, 0}, {"zip", 'N', 5, 0},
                    {"city", 'C', 20, 0}}),
       {"TRIM(firstname) + \" \" + lastname", "address1", "address2",
        "TRIM(city) + \" \" + LTRIM(STR(zip, 5))"}},
      {"a street without a town is no address: the character fields after the key", {},
       make_fields({{"CUSTNO", 'C', 6, 0}, {"NAME", 'C', 30, 0}, {"STREET", 'C', 30, 0},
                    {"A", 'C', 1, 0}, {"B", 'C', 1, 0}, {"C", 'C', 1, 0}, {"D", 'C', 1, 0}}),
       {"NAME", "STREET", "A", "B", "C"}},
      {"in Harbour a number for the ZIP keeps its leading zeros", {&kHarbourDialect, 0x03, ""},
       make_fields({{"NAME", 'C', 30, 0}, {"STREET", 'C', 30, 0}, {"CITY", 'C', 20, 0},
                    {"ZIP", 'N', 5, 0}}),
       {"NAME", "STREET", "TRIM(CITY) + \" \" + STRZERO(ZIP, 5)"}},
      {"a town line too long for one expression: a line a part", {&kHarbourDialect, 0x03, ""},
       make_fields({{"STREET", 'C', 30, 0}, {"CITY", 'C', 20, 0}, {"STATE", 'C', 2, 0},
                    {"ZIP", 'C', 10, 0}, {"city", 'C', 5, 0}, {"state", 'C', 5, 0},
                    {"zip", 'C', 5, 0}}),
       {"STREET", "FIELDGET(2)", "FIELDGET(3)", "FIELDGET(4)"}},
      {"a key of text and no other text: the key, then the others as text", {},
       make_fields({{"NAME", 'C', 20, 0}, {"BORN", 'D', 8, 0}, {"SALARY", 'N', 8, 2}}),
       {"NAME", "DTOC(BORN)", "LTRIM(STR(SALARY, 8, 2))"}},
      {"the key alone where nothing else is printed", {},
       make_fields({{"NAME", 'C', 25, 0}, {"NOTES", 'M', 10, 0}}), {"NAME"}},
      {"fewer character fields than lines", {},
       make_fields({{"DUE", 'D', 8, 0}, {"TITLE", 'C', 40, 0}, {"AUTHOR", 'C', 25, 0}}),
       {"TITLE", "AUTHOR"}},
      {"no character field: the first fields printed, as text", {},
       make_fields({{"NOTES", 'M', 10, 0}, {"QTY", 'N', 5, 0}, {"PRICE", 'N', 8, 2},
                    {"DUE", 'D', 8, 0}, {"PAID", 'L', 1, 0}, {"FRACTION", 'N', 2, 5},
                    {"WEIGHT", 'F', 12, 4}}),
       {"LTRIM(STR(QTY, 5))", "LTRIM(STR(PRICE, 8, 2))", "DTOC(DUE)",
        "IIF(PAID, \".T.\", \".F.\")", "LTRIM(STR(FRACTION, 7, 5))"}},
      {"Visual FoxPro's types in Harbour, as text, the key left out", {&kHarbourDialect, 0x30, ""},
       make_fields({{"SEEN", 'T', 8, 0}, {"PHOTO", 'P', 4, 0}, {"COUNT", 'I', 4, 0},
                    {"AMOUNT", 'Y', 8, 4}, {"RATE", 'B', 8, 2}}),
       {"LTRIM(STR(COUNT, 11))", "LTRIM(STR(AMOUNT, 21, 4))", "LTRIM(STR(RATE, 20, 2))"}},
      {"nothing printed: blank lines", {}, make_fields({{"NOTES", 'M', 10, 0}}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Field 1 is the key in every row, which is why CUSTNO is absent from the first label.
    EXPECT_EQ(label_form(view_of("CUSTOMER", c.fields, 1, c.target)),
              expected_form("CUSTOMER", c.lines));
  }
}

}  // namespace
}  // namespace talvenor
