/*
 * Compares the text of the generated program's sections with complete expected strings, so one
 * changed tab, blank or line break fails a test. The builders supply the fixed parts: a header,
 * then the declarations up to the first field and after the last. Each declarations test sets its
 * own field initialisers between that head and tail and compares the sum with what generated()
 * returns for the section writer under test. The opening test joins header and declarations, and
 * the closing test stands by itself.
 */
#include "generator/header_sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/vendor.h"
#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::generated;
using testing::make_fields;

// An array, not a std::string, so it has to be wrapped in std::string before a literal can be
// added to it.
const char kSeparator[] = SECTION_SEPARATOR;

// The header of CUSTOMER.PRG: the two vendor lines and the comment block.
std::string customer_header() {
  // The chain starts from a std::string because two literals or character pointers cannot be added
  // with +. The text opens with a line break and no separator, unlike the declarations and closing
  // sections.
  return std::string("\n*\tTalvenor ") + kCopyright + " " + kVersion + "\t" + kVendorName + " " +
         kTelephone + "\n*\t" + kPostalAddress +
         "\n*\tPLAIN VANILLA DBASE III PLUS VERSION 1.1"
         "\n*\tVERSION AVAILABLE FOR CLIPPER(R) "
         "\n"
         "\n*\tProgram Name :\t\tCUSTOMER.PRG"
         "\n*\tAuthor       :____________________________________"
         "\n*\tDate         :____________________________________"
         "\n*\tCopyRight (C):____________________________________"
         "\n*\tProject      :____________________________________"
         "\n*\tComment      :____________________________________"
         "\n*\tComment      :____________________________________"
         "\n*\tComment      :____________________________________"
         "\n*\tCo-Pilot     :\t\tMorven A. Tisk"
         "\n";
}

// Section 2 of a program up to the first field's initialiser: the settings
// (dates with four-digit years last), the globals, the add flag when the
// database has memo fields, and the delete flag...
std::string declarations_head(const std::string& database, const std::string& prefix,
                              bool add_flag) {
  // The full database name goes into SET PROCEDURE, the shorter prefix into the flag names. Both
  // arms of the add flag's choice must have one type, hence the empty std::string() when there is
  // no flag. The text ends with the line break after the delete flag, and an initialiser begins
  // with its own, so a blank line stands between them.
  return std::string(kSeparator) + "\nSET PROCEDURE TO " + database + "\n" +
         "\n\tSET DELETED  ON"
         "\n\tSET SAFETY   OFF"
         "\n\tSET EXACT    OFF"
         "\n\tSET TALK     OFF"
         "\n\tSET BELL     OFF"
         "\n\tSET EXCLUSIVE ON"
         "\n\tSET CENTURY  ON"
         "\n\t"
         "\n*\tDeclare Program Variables at top Level for Global Visibility\n"
         "\n\tOK = .T.\t\t&&\tGlobal Confirm Variable"
         "\n\tMAIN_SEL = \" \"\t\t&&\tGlobal Menu Variable" +
         (add_flag ? "\n\t" + prefix + "_AFLAG = .F.\t&&\tAdd Flag" : std::string()) + "\n\t" +
         prefix + "_DFLAG = .F.\t&&\tDelete Flag\n";
}

// ...of CUSTOMER.PRG, without and with memo fields...
const std::string kDeclarationsHead = declarations_head("CUSTOMER", "CUST", false);
// Both heads are built at program start. That works because declarations_head reads just its
// arguments and kSeparator, an array filled from a literal before such calls run.
const std::string kDeclarationsHeadWithAddFlag = declarations_head("CUSTOMER", "CUST", true);

// ...and after the last one: the top-level body.
std::string declarations_tail(const std::string& database, const std::string& prefix) {
  // An initialiser ends without a line break, so the first of the two here ends the last field's
  // line and the second leaves a blank one. Procedures carry the prefix and SELECT the full name:
  // for JOURNAL and JOUR the text has DO JOUR_MAIN but SELECT JOURNAL.
  return "\n\n*\tProgrammer area SELECT"
         "\n\tSELECT 1"
         "\n\tDO " + prefix + "_FILE\t\t&&\tOpen dbf and indexes"
         "\n\tDO " + prefix + "_MAIN\t\t&&\tProgram Main Body"
         "\n\tSELECT " + database +
         "\n\tDO " + prefix + "_PACK\t\t&&\tCheck for Deleted Records"
         "\n\tUSE\t\t\t&&\tClose the Database File"
         "\n\tCLOSE PROCEDURE\t\t&&\tLogical End of Module.\n"
         "\n";
}

// Written out once for CUSTOMER, so declarations_tail is checked too.
const char kDeclarationsTail[] =
    "\n\n*\tProgrammer area SELECT"
    "\n\tSELECT 1"
    "\n\tDO CUST_FILE\t\t&&\tOpen dbf and indexes"
    "\n\tDO CUST_MAIN\t\t&&\tProgram Main Body"
    "\n\tSELECT CUSTOMER"
    "\n\tDO CUST_PACK\t\t&&\tCheck for Deleted Records"
    "\n\tUSE\t\t\t&&\tClose the Database File"
    "\n\tCLOSE PROCEDURE\t\t&&\tLogical End of Module.\n"
    "\n";

// The comparison starts at the first character of the output, so a separator written ahead of the
// header would fail it.
TEST(HeaderSection, WritesVendorLinesAndCommentBlockWithoutSeparator) {
  FieldTable fields = make_fields({{"NAME", 'C', 20, 0}});
  EXPECT_EQ(generated("CUSTOMER", fields, 1, write_header_section), customer_header());
}

// A field without a line still uses up its number: PHOTO, of type X, is field 6, so CUSTOMER_5 is
// followed by CUSTOMER_7. Variable names stay within ten characters, the longest dBASE III tells
// apart, by cutting the database name and not the number: CUSTOMER_9 keeps eight letters,
// CUSTOME_10 seven.
TEST(DeclarationsSection, InitialisesEveryKnownFieldUnderItsOwnNumber) {
  FieldTable fields = make_fields({{"NAME", 'C', 30, 0},
                                   {"SINCE", 'D', 8, 0},
                                   {"NOTES", 'M', 10, 0},
                                   {"BALANCE", 'N', 8, 2},
                                   {"ACTIVE", 'L', 1, 0},
                                   {"PHOTO", 'X', 10, 0},
                                   {"ZIP", 'C', 5, 0},
                                   {"VISITS", 'N', 5, 0},
                                   {"PHONE", 'C', 12, 0},
                                   {"CITY", 'C', 200, 0},
                                   {"MEMBER", 'L', 1, 0},
                                   {"TOTAL", 'N', 12, 4},
                                   {"REMARKS", 'M', 10, 0},
                                   {"RENEWAL", 'D', 8, 0}});
  // Two memo fields, NOTES and REMARKS, still give a single add flag. In the trailing comments the
  // number fills two places, so the names line up from field 9 to field 10.
  const std::string expected = kDeclarationsHeadWithAddFlag +
                               "\n\tCUSTOMER_1 = SPACE(0)\t&&\tVariable for Field 1  NAME"
                               "\n\tCUSTOMER_2 = DATE()\t&&\tVariable for Field 2  SINCE"
                               "\n\tCUSTOMER_3 = SPACE(0)\t&&\tVariable for Field 3  NOTES"
                               "\n\tCUSTOMER_4 = 000000.00\t&&\tVariable for Field 4  BALANCE"
                               "\n\tCUSTOMER_5 = .T.  \t&&\tVariable for Field 5  ACTIVE"
                               "\n\tCUSTOMER_7 = SPACE(0)\t&&\tVariable for Field 7  ZIP"
                               "\n\tCUSTOMER_8 = 00000.\t&&\tVariable for Field 8  VISITS"
                               "\n\tCUSTOMER_9 = SPACE(0)\t&&\tVariable for Field 9  PHONE"
                               "\n\tCUSTOME_10 = SPACE(0)\t&&\tVariable for Field 10 CITY"
                               "\n\tCUSTOME_11 = .T.  \t&&\tVariable for Field 11 MEMBER"
                               "\n\tCUSTOME_12 = 00000000.0000\t&&\tVariable for Field 12 TOTAL"
                               "\n\tCUSTOME_13 = SPACE(0)\t&&\tVariable for Field 13 REMARKS"
                               "\n\tCUSTOME_14 = DATE()\t&&\tVariable for Field 14 RENEWAL" +
                               kDeclarationsTail;
  EXPECT_EQ(generated("CUSTOMER", fields, 1, write_declarations_section), expected);
}

// One field's description and the text expected for it. The line includes its leading line break,
// and is empty when the field gets no variable.
struct InitialiserCase {
  char type;
  int length;
  int decimals;
  std::string line;  // what field 1, AMOUNT, gets between the globals and the body
};

// The whole zeros number length less decimals, or none when that is zero or below; the point is
// written in all numeric cases and does not count towards the length. Length 8 with 2 decimals
// gives six zeros, the point and two zeros; length 3 with 5 decimals gives just the point and five
// zeros.
TEST(DeclarationsSection, InitialiserOfASingleField) {
  const std::string comment = "\t&&\tVariable for Field 1  AMOUNT";
  // The last row shows that the type letter's case matters: a small c gets no line although C
  // does.
  const std::vector<InitialiserCase> cases = {
      {'C', 10, 0, "\n\tCUSTOMER_1 = SPACE(0)" + comment},
      {'D', 8, 0, "\n\tCUSTOMER_1 = DATE()" + comment},
      {'M', 10, 0, "\n\tCUSTOMER_1 = SPACE(0)" + comment},
      {'L', 1, 0, "\n\tCUSTOMER_1 = .T.  " + comment},
      // Numbers: the whole zeros, the point, the decimal zeros.
      {'N', 8, 2, "\n\tCUSTOMER_1 = 000000.00" + comment},
      {'N', 5, 0, "\n\tCUSTOMER_1 = 00000." + comment},
      {'N', 1, 0, "\n\tCUSTOMER_1 = 0." + comment},
      {'N', 2, 2, "\n\tCUSTOMER_1 = .00" + comment},
      {'N', 3, 5, "\n\tCUSTOMER_1 = .00000" + comment},
      {'N', 0, 0, "\n\tCUSTOMER_1 = ." + comment},
      // Lengths and decimal counts above 127 keep their unsigned value.
      {'N', 200, 0, "\n\tCUSTOMER_1 = " + std::string(200, '0') + "." + comment},
      {'N', 200, 2, "\n\tCUSTOMER_1 = " + std::string(198, '0') + ".00" + comment},
      {'N', 255, 130, "\n\tCUSTOMER_1 = " + std::string(125, '0') + "." + std::string(130, '0') + comment},
      {'N', 10, 200, "\n\tCUSTOMER_1 = ." + std::string(200, '0') + comment},
      // A floating-point numeric field is declared as a numeric one.
      {'F', 10, 2, "\n\tCUSTOMER_1 = 00000000.00" + comment},
      {'F', 6, 0, "\n\tCUSTOMER_1 = 000000." + comment},
      {'F', 2, 2, "\n\tCUSTOMER_1 = .00" + comment},
      {'F', 20, 18, "\n\tCUSTOMER_1 = 00." + std::string(18, '0') + comment},
      // Letters the generated program has no variable type for get no line.
      {'X', 10, 0, ""},
      {'I', 4, 0, ""},
      {'T', 8, 0, ""},
      {'Y', 8, 4, ""},
      {'G', 10, 0, ""},
      {'0', 1, 0, ""},
      {'c', 10, 0, ""},
  };
  for (const InitialiserCase& c : cases) {
    // The rows share one assertion, so the trace tells which of them failed.
    SCOPED_TRACE(std::string("type ") + c.type + " length " + std::to_string(c.length) +
                 " decimals " + std::to_string(c.decimals));
    FieldTable fields = make_fields({{"AMOUNT", c.type, c.length, c.decimals}});
    // Only a memo row expects the add flag. For a row with an empty line the head and tail must
    // meet directly, which shows that nothing is written in the field's place.
    EXPECT_EQ(generated("CUSTOMER", fields, 1, write_declarations_section),
              (c.type == 'M' ? kDeclarationsHeadWithAddFlag : kDeclarationsHead) + c.line +
                  kDeclarationsTail);
  }
}

// The add flag is declared, right before the delete flag, exactly when the
// database has at least one memo field; under the procedure prefix.
TEST(DeclarationsSection, AddFlagOnlyWithMemoFields) {
  // The prefix and the flag are spelled out per case and not worked out from the name or fields,
  // so the expectation cannot copy an error in the writer's rule. The prefix is the first four
  // letters, or the whole name if shorter: ABCDEFGHIJK gives ABCD, A gives A.
  struct Case {
    const char* what;
    const char* database;
    const char* prefix;
    FieldTable fields;
    bool add_flag;
    std::string lines;  // the field initialisers
  };
  const Case cases[] = {
      {"no memo field", "CUSTOMER", "CUST",
       make_fields({{"NAME", 'C', 20, 0}, {"RATE", 'F', 6, 2}, {"SINCE", 'D', 8, 0}}), false,
       "\n\tCUSTOMER_1 = SPACE(0)\t&&\tVariable for Field 1  NAME"
       "\n\tCUSTOMER_2 = 0000.00\t&&\tVariable for Field 2  RATE"
       "\n\tCUSTOMER_3 = DATE()\t&&\tVariable for Field 3  SINCE"},
      {"a general field, not a memo field", "CUSTOMER", "CUST",
       make_fields({{"NAME", 'C', 20, 0}, {"PHOTO", 'G', 10, 0}}), false,
       "\n\tCUSTOMER_1 = SPACE(0)\t&&\tVariable for Field 1  NAME"},
      {"one memo field, the only field", "A", "A", make_fields({{"NOTES", 'M', 10, 0}}), true,
       "\n\tA_1 = SPACE(0)\t&&\tVariable for Field 1  NOTES"},
      {"memo fields among others", "JOURNAL", "JOUR",
       make_fields({{"SUMMARY", 'M', 10, 0}, {"ENTRYNO", 'N', 6, 0}, {"DETAIL", 'M', 10, 0}}),
       true,
       "\n\tJOURNAL_1 = SPACE(0)\t&&\tVariable for Field 1  SUMMARY"
       "\n\tJOURNAL_2 = 000000.\t&&\tVariable for Field 2  ENTRYNO"
       "\n\tJOURNAL_3 = SPACE(0)\t&&\tVariable for Field 3  DETAIL"},
      {"a name of 11 characters", "ABCDEFGHIJK", "ABCD",
       make_fields({{"CODE", 'C', 6, 0}, {"NOTES", 'M', 10, 0}}), true,
       "\n\tABCDEFGH_1 = SPACE(0)\t&&\tVariable for Field 1  CODE"
       "\n\tABCDEFGH_2 = SPACE(0)\t&&\tVariable for Field 2  NOTES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(generated(c.database, c.fields, 1, write_declarations_section),
              declarations_head(c.database, c.prefix, c.add_flag) + c.lines +
                  declarations_tail(c.database, c.prefix));
  }
}

// The case table above uses the builder and the other declarations tests use the literal, so a
// change to the tail has to be made in both.
TEST(DeclarationsSection, TailWrittenOutOnceAgreesWithItsBuilder) {
  EXPECT_EQ(declarations_tail("CUSTOMER", "CUST"), kDeclarationsTail);
}

// Nothing may come between the two sections: the header's last line break is followed at once by
// the separator.
TEST(OpeningSections, HeaderThenDeclarations) {
  FieldTable fields = make_fields({{"AMOUNT", 'N', 8, 2}});
  EXPECT_EQ(generated("CUSTOMER", fields, 1, write_opening_sections),
            customer_header() + kDeclarationsHead +
                "\n\tCUSTOMER_1 = 000000.00\t&&\tVariable for Field 1  AMOUNT" +
                kDeclarationsTail);
}

// The section brings its own separator, and the output ends with one line break after the closing
// comment.
TEST(ClosingSection, SeparatorAndClosingComment) {
  FieldTable fields = make_fields({{"NAME", 'C', 20, 0}});
  EXPECT_EQ(generated("CUSTOMER", fields, 1, write_closing_section),
            std::string(kSeparator) +
                "\n\n*\t\tEnd of Talvenor program  CUSTOMER.PRG source code"
                "\n");
}

}  // namespace
}  // namespace talvenor
