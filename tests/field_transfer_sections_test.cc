/*
 * Compares, character for character, the dBASE text of the five procedures that move a record
 * between form, memory variables and database file. A test builds a field table, passes it with a
 * database name, an index field and one writer to generated(), and checks the returned string
 * against a literal. write_field_transfer_procedures gives all five in a row, the other writers
 * one each. Each expected line brings its line feed in front, so a procedure ends without one and
 * the next separator supplies it. No state passes between tests.
 */
#include "generator/field_transfer_sections.h"

#include <gtest/gtest.h>

#include <string>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::generated;
using testing::make_character_fields;
using testing::make_fields;


// One field of every kind, a memo field in the middle, a floating-point
// numeric field (F, a numeric field to the program) near the end and a type
// letter the generator does not know (T) last, through all five procedures.
TEST(FieldTransferProcedures, WriteEachTypeOfField) {
  // A field's place in this list is its number: it ends the memory variable's name, and plus 1 it
  // is the form row, so STOCK_1 is in row 2 and STOCK_9 in row 10. NOTES keeps number 4 and row 5
  // although it has no variable in use. A field inserted here shifts the expected lines of those
  // after it.
  FieldTable fields = make_fields({{"CODE", 'C', 5, 0},
                                   {"REMARKS", 'C', 200, 0},
                                   {"PRICE", 'N', 8, 2},
                                   {"NOTES", 'M', 10, 0},
                                   {"DUE", 'D', 8, 0},
                                   {"PAID", 'L', 1, 0},
                                   {"WEIGHT", 'F', 6, 2},
                                   {"TAG", 'C', 1, 0},
                                   {"STAMP", 'T', 8, 0}});
  // NOTES shows the memo rules: GET edits STOCK->NOTES directly, SAY and BLNK leave only a starred
  // line, VIN and VOUT have nothing, so STOCK_4 is not assigned. STAMP differs: BLNK passes over
  // it without a comment, yet VIN and VOUT carry it. PRICE (8,2) gets 8 - 2 - 1 = 5 nines before
  // the point, WEIGHT (6,2) gets 3. The length of a C field does not change its picture: 5, 200
  // and 1 all give @S20.
  EXPECT_EQ(generated("STOCK", fields, 1, write_field_transfer_procedures),
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_GET\t\t&& Keyboard to Variables"
            "\n"
            "\n\t@  2,15 GET STOCK_1\tPICTURE \"@S20\""
            "\n\t@  3,15 GET STOCK_2\tPICTURE \"@S20\""
            "\n\t@  4,15 GET STOCK_3\tPICTURE \"@B99999.99\""
            "\n\tIF .NOT. STOC_AFLAG"
            "\n\t@  5,15 GET STOCK->NOTES"
            "\n\tENDIF"
            "\n\t@  6,15 GET STOCK_5\tPICTURE \"@D\""
            "\n\t@  7,15 GET STOCK_6\tPICTURE \"@Y\""
            "\n\t@  8,15 GET STOCK_7\tPICTURE \"@B999.99\""
            "\n\t@  9,15 GET STOCK_8\tPICTURE \"@S20\""
            "\n\t@ 10,15 GET STOCK_9"
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_SAY\t\t&& Variables to Screen"
            "\n"
            "\n\t@  2,15 SAY STOCK_1\tPICTURE \"@S20\""
            "\n\t@  3,15 SAY STOCK_2\tPICTURE \"@S20\""
            "\n\t@  4,15 SAY STOCK_3\tPICTURE \"@B99999.99\""
            "\n*\t@  5,15 SAY STOCK->NOTES"
            "\n\t@  6,15 SAY STOCK_5\tPICTURE \"@D\""
            "\n\t@  7,15 SAY STOCK_6\tPICTURE \"@Y\""
            "\n\t@  8,15 SAY STOCK_7\tPICTURE \"@B999.99\""
            "\n\t@  9,15 SAY STOCK_8\tPICTURE \"@S20\""
            "\n\t@ 10,15 SAY STOCK_9"
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_BLNK\t\t&& Blanks to Variables"
            "\n"
            "\n\tSTOCK_1      =   SPACE(5 )\t&& Character Field"
            "\n\tSTOCK_2      =   SPACE(200)\t&& Character Field"
            "\n\tSTOCK_3      =   0.00\t\t&& Numeric Field"
            "\n*\tSTOCK_4       \t\t\t&& Memo Field are NOT Assigned"
            "\n\tSTOCK_5      =   DATE()\t\t&& Date Field"
            "\n\tSTOCK_6      =   .T.\t\t&& Logical Field"
            "\n\tSTOCK_7      =   0.00\t\t&& Numeric Field"
            "\n\tSTOCK_8      =   SPACE(1 )\t&& Character Field"
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_VIN\t\t&& Variables IN from dbf"
            "\n*\t\t\t\tMemo Fields are Not effected"
            "\n"
            "\n\tSTOCK_1      =   STOCK->CODE"
            "\n\tSTOCK_2      =   STOCK->REMARKS"
            "\n\tSTOCK_3      =   STOCK->PRICE"
            "\n\tSTOCK_5      =   STOCK->DUE"
            "\n\tSTOCK_6      =   STOCK->PAID"
            "\n\tSTOCK_7      =   STOCK->WEIGHT"
            "\n\tSTOCK_8      =   STOCK->TAG"
            "\n\tSTOCK_9      =   STOCK->STAMP"
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_VOUT\t\t&& Variables OUT to dbf"
            "\n*\t\t\t\tMemo Fields are Not effected"
            "\n"
            "\n\tREPLACE STOCK->CODE        WITH STOCK_1"
            "\n\tREPLACE STOCK->REMARKS     WITH STOCK_2"
            "\n\tREPLACE STOCK->PRICE       WITH STOCK_3"
            "\n\tREPLACE STOCK->DUE         WITH STOCK_5"
            "\n\tREPLACE STOCK->PAID        WITH STOCK_6"
            "\n\tREPLACE STOCK->WEIGHT      WITH STOCK_7"
            "\n\tREPLACE STOCK->TAG         WITH STOCK_8"
            "\n\tREPLACE STOCK->STAMP       WITH STOCK_9");
}

// With decimals the picture has one nine fewer before the point than the
// length exceeds the decimal count (the point takes one of the field's
// places), none when that is 0 or less; without decimals it has as many
// nines as the length and ends in the point. The blank value has only the
// decimals' zeros. A floating-point numeric field (F) gets the same texts.
TEST(FieldTransferProcedures, NumericPictureAndBlankValue) {
  // The picture is what stands between the quotes of the PICTURE clause, and GET and SAY are both
  // held to it. The blank is the assigned value without the tabs and remark that follow it.
  struct Case {
    int length;
    int decimals;
    const char* picture;
    const char* blank;
  };
  // The rows go down to the edge of the rule and past it. For (10,2) the count is 10 - 2 - 1 = 7
  // nines, for (4,2) it is 1, and for (2,5) it is -4, which must give an empty run and leave
  // .99999. Without decimals no place is given up for the point, so (6,0) has six nines and the
  // point after them. The blank ignores the length: (10,2) and (2,2) both give 0.00.
  const Case cases[] = {
      {10, 2, "@B9999999.99", "0.00"},
      {8, 2, "@B99999.99", "0.00"},
      {4, 1, "@B99.9", "0.0"},
      {6, 0, "@B999999.", "0."},
      {5, 0, "@B99999.", "0."},
      {1, 0, "@B9.", "0."},
      {4, 2, "@B9.99", "0.00"},  // one nine left before the point
      {3, 2, "@B.99", "0.00"},   // L - D - 1 is 0: no nines
      {2, 2, "@B.99", "0.00"},   // L - D - 1 is below 0: no nines
      {3, 3, "@B.999", "0.000"},
      {2, 5, "@B.99999", "0.00000"},
  };
  // Running N and F over the same rows holds the two letters to identical text; a change that
  // treats one of them separately fails here.
  for (char type : {'N', 'F'}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << type << "(" << c.length << "," << c.decimals << ")");
      // make_fields casts length and decimals to std::uint8_t, so a case has to stay within 0 to
      // 255.
      FieldTable fields = make_fields({{"AMOUNT", type, c.length, c.decimals}});
      // The literal becomes a std::string first because + cannot join a literal with the const
      // char* in c.picture. The closing quote comes after the picture and ends the text, so an
      // extra line or a trailing character fails the check.
      EXPECT_EQ(generated("LEDGER", fields, 1, write_get_procedure),
                std::string(SECTION_SEPARATOR
                            "\nPROCEDURE LEDG_GET\t\t&& Keyboard to Variables"
                            "\n"
                            "\n\t@  2,15 GET LEDGER_1\tPICTURE \"") +
                    c.picture + "\"");
      // SAY has to use the picture GET edits with, or the same number would change its look
      // between display and entry.
      EXPECT_EQ(generated("LEDGER", fields, 1, write_say_procedure),
                std::string(SECTION_SEPARATOR
                            "\nPROCEDURE LEDG_SAY\t\t&& Variables to Screen"
                            "\n"
                            "\n\t@  2,15 SAY LEDGER_1\tPICTURE \"") +
                    c.picture + "\"");
      // The value comes from the decimals alone: (1,0) gives 0. with the point, (3,3) gives 0.000.
      // LEDGER_1 has 8 characters and gets 4 blanks to reach 12 before the equals sign's own
      // blank.
      EXPECT_EQ(generated("LEDGER", fields, 1, write_blank_procedure),
                std::string(SECTION_SEPARATOR
                            "\nPROCEDURE LEDG_BLNK\t\t&& Blanks to Variables"
                            "\n"
                            "\n\tLEDGER_1     =   ") +
                    c.blank + "\t\t&& Numeric Field");
    }
  }
}

// Only the index field is not a memo field: the memo fields keep their form
// positions, are left off the form while a record is added, and are left out
// of VIN and VOUT.
TEST(FieldTransferProcedures, MemoFieldsAroundTheIndexField) {
  // KEY is number 3 in each of its lines: variable DIARY_3, form row 4. Numbering that counted
  // only the fields that are not memos would call it DIARY_1 and put it in row 2.
  FieldTable fields = make_fields({{"MEMO1", 'M', 10, 0},
                                   {"MEMO2", 'M', 10, 0},
                                   {"KEY", 'C', 6, 0},
                                   {"MEMO3", 'M', 10, 0}});
  // Two memo fields in a row each get their own IF and ENDIF; the guards are not merged. BLNK has
  // a line for each of the four fields, three of them starred, while VIN and VOUT come down to a
  // single line, so the procedures differ in line count for the same table.
  EXPECT_EQ(generated("DIARY", fields, 3, write_field_transfer_procedures),
            SECTION_SEPARATOR
            "\nPROCEDURE DIAR_GET\t\t&& Keyboard to Variables"
            "\n"
            "\n\tIF .NOT. DIAR_AFLAG"
            "\n\t@  2,15 GET DIARY->MEMO1"
            "\n\tENDIF"
            "\n\tIF .NOT. DIAR_AFLAG"
            "\n\t@  3,15 GET DIARY->MEMO2"
            "\n\tENDIF"
            "\n\t@  4,15 GET DIARY_3\tPICTURE \"@S20\""
            "\n\tIF .NOT. DIAR_AFLAG"
            "\n\t@  5,15 GET DIARY->MEMO3"
            "\n\tENDIF"
            SECTION_SEPARATOR
            "\nPROCEDURE DIAR_SAY\t\t&& Variables to Screen"
            "\n"
            "\n*\t@  2,15 SAY DIARY->MEMO1"
            "\n*\t@  3,15 SAY DIARY->MEMO2"
            "\n\t@  4,15 SAY DIARY_3\tPICTURE \"@S20\""
            "\n*\t@  5,15 SAY DIARY->MEMO3"
            SECTION_SEPARATOR
            "\nPROCEDURE DIAR_BLNK\t\t&& Blanks to Variables"
            "\n"
            "\n*\tDIARY_1       \t\t\t&& Memo Field are NOT Assigned"
            "\n*\tDIARY_2       \t\t\t&& Memo Field are NOT Assigned"
            "\n\tDIARY_3      =   SPACE(6 )\t&& Character Field"
            "\n*\tDIARY_4       \t\t\t&& Memo Field are NOT Assigned"
            SECTION_SEPARATOR
            "\nPROCEDURE DIAR_VIN\t\t&& Variables IN from dbf"
            "\n*\t\t\t\tMemo Fields are Not effected"
            "\n"
            "\n\tDIARY_3      =   DIARY->KEY"
            SECTION_SEPARATOR
            "\nPROCEDURE DIAR_VOUT\t\t&& Variables OUT to dbf"
            "\n*\t\t\t\tMemo Fields are Not effected"
            "\n"
            "\n\tREPLACE DIARY->KEY         WITH DIARY_3");
}

// Fields 21 to 40 fill the second column; 41 to 50 stand on the form's
// second page, in the places of 1 to 10, each page in its branch of an IF.
TEST(FieldTransferProcedures, GetForFiftyFields) {
  // A column holds twenty fields, in rows 2 to 21. Field 20 ends the first at 21,15, field 21
  // starts the second at 2,55, and field 41 is back at 2,15 on the other page. Only the place
  // starts again; the variable is still WIDE_41. Lines inside the IF have two tabs where a
  // one-page form has one. The ELSE takes any WIDE_PAGE value but 1, and its remark names the last
  // field there is, 50.
  EXPECT_EQ(generated("WIDE", make_character_fields(50), 1, write_get_procedure),
            SECTION_SEPARATOR
            "\nPROCEDURE WIDE_GET\t\t&& Keyboard to Variables"
            "\n"
            "\n\tIF WIDE_PAGE = 1\t\t&&\tThe form's first page: fields 1 to 40"
      "\n\t\t@  2,15 GET WIDE_1\tPICTURE \"@S20\""
      "\n\t\t@  3,15 GET WIDE_2\tPICTURE \"@S20\""
      "\n\t\t@  4,15 GET WIDE_3\tPICTURE \"@S20\""
      "\n\t\t@  5,15 GET WIDE_4\tPICTURE \"@S20\""
      "\n\t\t@  6,15 GET WIDE_5\tPICTURE \"@S20\""
      "\n\t\t@  7,15 GET WIDE_6\tPICTURE \"@S20\""
      "\n\t\t@  8,15 GET WIDE_7\tPICTURE \"@S20\""
      "\n\t\t@  9,15 GET WIDE_8\tPICTURE \"@S20\""
      "\n\t\t@ 10,15 GET WIDE_9\tPICTURE \"@S20\""
      "\n\t\t@ 11,15 GET WIDE_10\tPICTURE \"@S20\""
      "\n\t\t@ 12,15 GET WIDE_11\tPICTURE \"@S20\""
      "\n\t\t@ 13,15 GET WIDE_12\tPICTURE \"@S20\""
      "\n\t\t@ 14,15 GET WIDE_13\tPICTURE \"@S20\""
      "\n\t\t@ 15,15 GET WIDE_14\tPICTURE \"@S20\""
      "\n\t\t@ 16,15 GET WIDE_15\tPICTURE \"@S20\""
      "\n\t\t@ 17,15 GET WIDE_16\tPICTURE \"@S20\""
      "\n\t\t@ 18,15 GET WIDE_17\tPICTURE \"@S20\""
      "\n\t\t@ 19,15 GET WIDE_18\tPICTURE \"@S20\""
      "\n\t\t@ 20,15 GET WIDE_19\tPICTURE \"@S20\""
      "\n\t\t@ 21,15 GET WIDE_20\tPICTURE \"@S20\""
      "\n\t\t@  2,55 GET WIDE_21\tPICTURE \"@S20\""
      "\n\t\t@  3,55 GET WIDE_22\tPICTURE \"@S20\""
      "\n\t\t@  4,55 GET WIDE_23\tPICTURE \"@S20\""
      "\n\t\t@  5,55 GET WIDE_24\tPICTURE \"@S20\""
      "\n\t\t@  6,55 GET WIDE_25\tPICTURE \"@S20\""
      "\n\t\t@  7,55 GET WIDE_26\tPICTURE \"@S20\""
      "\n\t\t@  8,55 GET WIDE_27\tPICTURE \"@S20\""
      "\n\t\t@  9,55 GET WIDE_28\tPICTURE \"@S20\""
      "\n\t\t@ 10,55 GET WIDE_29\tPICTURE \"@S20\""
      "\n\t\t@ 11,55 GET WIDE_30\tPICTURE \"@S20\""
      "\n\t\t@ 12,55 GET WIDE_31\tPICTURE \"@S20\""
      "\n\t\t@ 13,55 GET WIDE_32\tPICTURE \"@S20\""
      "\n\t\t@ 14,55 GET WIDE_33\tPICTURE \"@S20\""
      "\n\t\t@ 15,55 GET WIDE_34\tPICTURE \"@S20\""
      "\n\t\t@ 16,55 GET WIDE_35\tPICTURE \"@S20\""
      "\n\t\t@ 17,55 GET WIDE_36\tPICTURE \"@S20\""
      "\n\t\t@ 18,55 GET WIDE_37\tPICTURE \"@S20\""
      "\n\t\t@ 19,55 GET WIDE_38\tPICTURE \"@S20\""
      "\n\t\t@ 20,55 GET WIDE_39\tPICTURE \"@S20\""
      "\n\t\t@ 21,55 GET WIDE_40\tPICTURE \"@S20\""
      "\n\tELSE\t\t\t&&\tIts second page: fields 41 to 50"
      "\n\t\t@  2,15 GET WIDE_41\tPICTURE \"@S20\""
      "\n\t\t@  3,15 GET WIDE_42\tPICTURE \"@S20\""
      "\n\t\t@  4,15 GET WIDE_43\tPICTURE \"@S20\""
      "\n\t\t@  5,15 GET WIDE_44\tPICTURE \"@S20\""
      "\n\t\t@  6,15 GET WIDE_45\tPICTURE \"@S20\""
      "\n\t\t@  7,15 GET WIDE_46\tPICTURE \"@S20\""
      "\n\t\t@  8,15 GET WIDE_47\tPICTURE \"@S20\""
      "\n\t\t@  9,15 GET WIDE_48\tPICTURE \"@S20\""
      "\n\t\t@ 10,15 GET WIDE_49\tPICTURE \"@S20\""
      "\n\t\t@ 11,15 GET WIDE_50\tPICTURE \"@S20\""
      "\n\tENDIF");
}

// MemVarNames are padded to 12 places before " =", field names to 12 before
// "WITH". A MemVarName never needs more than 10: a database name of 9 or more
// characters is cut to make it.
TEST(FieldTransferProcedures, NamePadding) {
  struct Case {
    const char* database;
    const char* field_name;
    const char* blank;
    const char* vin;
    const char* vout;
  };
  // INVENTORY_1 would have 11 characters, so 8 of the name are kept and INVENTOR_1 has 10, with 2
  // blanks to reach 12; A_1 gets 9. The cut applies to the memory variable alone: the name before
  // -> stays whole, and so does the field name. In REPLACE, PARTNUMBER gets 2 blanks, X gets 11
  // and LONGESTNAME, with 11 characters, just 1, which still keeps it apart from WITH.
  const Case cases[] = {
      {"INVENTORY", "PARTNUMBER",
       SECTION_SEPARATOR
       "\nPROCEDURE INVE_BLNK\t\t&& Blanks to Variables"
       "\n"
       "\n\tINVENTOR_1   =   SPACE(10)\t&& Character Field",
       SECTION_SEPARATOR
       "\nPROCEDURE INVE_VIN\t\t&& Variables IN from dbf"
       "\n*\t\t\t\tMemo Fields are Not effected"
       "\n"
       "\n\tINVENTOR_1   =   INVENTORY->PARTNUMBER",
       SECTION_SEPARATOR
       "\nPROCEDURE INVE_VOUT\t\t&& Variables OUT to dbf"
       "\n*\t\t\t\tMemo Fields are Not effected"
       "\n"
       "\n\tREPLACE INVENTORY->PARTNUMBER  WITH INVENTOR_1"},
      {"A", "X",
       SECTION_SEPARATOR
       "\nPROCEDURE A_BLNK\t\t&& Blanks to Variables"
       "\n"
       "\n\tA_1          =   SPACE(10)\t&& Character Field",
       SECTION_SEPARATOR
       "\nPROCEDURE A_VIN\t\t&& Variables IN from dbf"
       "\n*\t\t\t\tMemo Fields are Not effected"
       "\n"
       "\n\tA_1          =   A->X",
       SECTION_SEPARATOR
       "\nPROCEDURE A_VOUT\t\t&& Variables OUT to dbf"
       "\n*\t\t\t\tMemo Fields are Not effected"
       "\n"
       "\n\tREPLACE A->X           WITH A_1"},
      {"ABCDEFGHIJK", "LONGESTNAME",
       SECTION_SEPARATOR
       "\nPROCEDURE ABCD_BLNK\t\t&& Blanks to Variables"
       "\n"
       "\n\tABCDEFGH_1   =   SPACE(10)\t&& Character Field",
       SECTION_SEPARATOR
       "\nPROCEDURE ABCD_VIN\t\t&& Variables IN from dbf"
       "\n*\t\t\t\tMemo Fields are Not effected"
       "\n"
       "\n\tABCDEFGH_1   =   ABCDEFGHIJK->LONGESTNAME",
       SECTION_SEPARATOR
       "\nPROCEDURE ABCD_VOUT\t\t&& Variables OUT to dbf"
       "\n*\t\t\t\tMemo Fields are Not effected"
       "\n"
       "\n\tREPLACE ABCDEFGHIJK->LONGESTNAME WITH ABCDEFGH_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    // A length of 10 fills the two places the number is written in, giving SPACE(10); a one-digit
    // length leaves a blank before the bracket, as in SPACE(5 ).
    FieldTable fields = make_fields({{c.field_name, 'C', 10, 0}});
    // Each call builds its own sink, so the text of one procedure cannot run into the next. The
    // expected members are plain pointers, but generated() returns a std::string, so characters
    // are compared and not addresses.
    EXPECT_EQ(generated(c.database, fields, 1, write_blank_procedure), c.blank);
    EXPECT_EQ(generated(c.database, fields, 1, write_vin_procedure), c.vin);
    EXPECT_EQ(generated(c.database, fields, 1, write_vout_procedure), c.vout);
  }
}

// A type letter outside C, N, D, L, M and F (dBASE IV's, FoxPro's and Visual
// FoxPro's other types, a lower-case letter, the _NullFlags type 0): GET and
// SAY lines with no PICTURE clause, nothing in _BLNK, assigned in _VIN and
// replaced in _VOUT. The letter itself is written nowhere, so every one of
// them gets the same text.
TEST(FieldTransferProcedures, OtherTypeLettersGetNoPictureAndNoBlankValue) {
  // ODD stands between a C and an N field, so a line dropped or added for it shows up against
  // known neighbours. BLNK goes from ORDERS_1 straight to ORDERS_3: number 2 is passed over, not
  // given to COUNT. COUNT has length 1 and no decimals, hence one nine and the point in its
  // picture.
  const char expected[] =
      SECTION_SEPARATOR
      "\nPROCEDURE ORDE_GET\t\t&& Keyboard to Variables"
      "\n"
      "\n\t@  2,15 GET ORDERS_1\tPICTURE \"@S20\""
      "\n\t@  3,15 GET ORDERS_2"
      "\n\t@  4,15 GET ORDERS_3\tPICTURE \"@B9.\""
      SECTION_SEPARATOR
      "\nPROCEDURE ORDE_SAY\t\t&& Variables to Screen"
      "\n"
      "\n\t@  2,15 SAY ORDERS_1\tPICTURE \"@S20\""
      "\n\t@  3,15 SAY ORDERS_2"
      "\n\t@  4,15 SAY ORDERS_3\tPICTURE \"@B9.\""
      SECTION_SEPARATOR
      "\nPROCEDURE ORDE_BLNK\t\t&& Blanks to Variables"
      "\n"
      "\n\tORDERS_1     =   SPACE(4 )\t&& Character Field"
      "\n\tORDERS_3     =   0.\t\t&& Numeric Field"
      SECTION_SEPARATOR
      "\nPROCEDURE ORDE_VIN\t\t&& Variables IN from dbf"
      "\n*\t\t\t\tMemo Fields are Not effected"
      "\n"
      "\n\tORDERS_1     =   ORDERS->CODE"
      "\n\tORDERS_2     =   ORDERS->ODD"
      "\n\tORDERS_3     =   ORDERS->COUNT"
      SECTION_SEPARATOR
      "\nPROCEDURE ORDE_VOUT\t\t&& Variables OUT to dbf"
      "\n*\t\t\t\tMemo Fields are Not effected"
      "\n"
      "\n\tREPLACE ORDERS->CODE        WITH ORDERS_1"
      "\n\tREPLACE ORDERS->ODD         WITH ORDERS_2"
      "\n\tREPLACE ORDERS->COUNT       WITH ORDERS_3";
  // Case matters: c and n must not be taken for C and N. The entry '0' is the digit character, not
  // a zero byte.
  for (char type : {'I', 'T', 'Y', 'B', 'V', 'W', 'Q', 'G', 'O', '0', 'X', '@', '+', 'c', 'n'}) {
    // The std::string on the left is needed: a char added to a bare literal would move the pointer
    // instead of appending the letter.
    SCOPED_TRACE(std::string("type ") + type);
    // With 8 places and 2 decimals, ODD would get @B99999.99 and 0.00 if it were an N field.
    // Neither may appear, because the type letter decides and not the decimals. CODE in front
    // serves as the index field, so the odd letter is not the key.
    FieldTable fields =
        make_fields({{"CODE", 'C', 4, 0}, {"ODD", type, 8, 2}, {"COUNT", 'N', 1, 0}});
    EXPECT_EQ(generated("ORDERS", fields, 1, write_field_transfer_procedures), expected);
  }
}

// _GET keeps a database's memo fields off the form while a record is added:
// each memo field's GET line stands between an IF on the add flag and its
// ENDIF. Fields of any other letter, and so databases without memo fields,
// have no such lines.
TEST(FieldTransferProcedures, GetGuardsEachMemoFieldWithTheAddFlag) {
  // The table is held by value, since make_fields returns a temporary. The text in what labels a
  // failure, which the database name could not do alone: two cases are called CUSTOMER.
  struct Case {
    const char* what;
    const char* database;
    FieldTable fields;
    std::string expected;
  };
  // The flag's name is the first 4 characters of the database name, or fewer if it is shorter, and
  // _AFLAG: JOUR_AFLAG, A_AFLAG. A guard takes up program lines but no form row, so the JOURNAL
  // fields run from row 2 to row 12 without a gap, HISTORY as number 11 in the last. RATE (6,3)
  // gets 6 - 3 - 1 = 2 nines.
  const Case cases[] = {
      {"no memo field", "CUSTOMER",
       make_fields({{"NAME", 'C', 20, 0}, {"BALANCE", 'N', 10, 2}, {"SINCE", 'D', 8, 0},
                    {"ACTIVE", 'L', 1, 0}, {"RATE", 'F', 6, 3}}),
       SECTION_SEPARATOR
       "\nPROCEDURE CUST_GET\t\t&& Keyboard to Variables"
       "\n"
       "\n\t@  2,15 GET CUSTOMER_1\tPICTURE \"@S20\""
       "\n\t@  3,15 GET CUSTOMER_2\tPICTURE \"@B9999999.99\""
       "\n\t@  4,15 GET CUSTOMER_3\tPICTURE \"@D\""
       "\n\t@  5,15 GET CUSTOMER_4\tPICTURE \"@Y\""
       "\n\t@  6,15 GET CUSTOMER_5\tPICTURE \"@B99.999\""},
      // FoxPro's general field (G) lives in the memo file too, but is not a
      // memo field to the program.
      {"a general field only", "CUSTOMER", make_fields({{"PHOTO", 'G', 10, 0}}),
       SECTION_SEPARATOR
       "\nPROCEDURE CUST_GET\t\t&& Keyboard to Variables"
       "\n"
       "\n\t@  2,15 GET CUSTOMER_1"},
      {"one memo field, the only field", "A", make_fields({{"NOTES", 'M', 10, 0}}),
       SECTION_SEPARATOR
       "\nPROCEDURE A_GET\t\t&& Keyboard to Variables"
       "\n"
       "\n\tIF .NOT. A_AFLAG"
       "\n\t@  2,15 GET A->NOTES"
       "\n\tENDIF"},
      {"memo fields first and last, 11 fields", "JOURNAL",
       make_fields({{"SUMMARY", 'M', 10, 0}, {"F2", 'C', 10, 0}, {"F3", 'C', 10, 0},
                    {"F4", 'C', 10, 0}, {"F5", 'C', 10, 0}, {"F6", 'C', 10, 0},
                    {"F7", 'C', 10, 0}, {"F8", 'C', 10, 0}, {"F9", 'C', 10, 0},
                    {"F10", 'C', 10, 0}, {"HISTORY", 'M', 10, 0}}),
       SECTION_SEPARATOR
       "\nPROCEDURE JOUR_GET\t\t&& Keyboard to Variables"
       "\n"
       "\n\tIF .NOT. JOUR_AFLAG"
       "\n\t@  2,15 GET JOURNAL->SUMMARY"
       "\n\tENDIF"
       "\n\t@  3,15 GET JOURNAL_2\tPICTURE \"@S20\""
       "\n\t@  4,15 GET JOURNAL_3\tPICTURE \"@S20\""
       "\n\t@  5,15 GET JOURNAL_4\tPICTURE \"@S20\""
       "\n\t@  6,15 GET JOURNAL_5\tPICTURE \"@S20\""
       "\n\t@  7,15 GET JOURNAL_6\tPICTURE \"@S20\""
       "\n\t@  8,15 GET JOURNAL_7\tPICTURE \"@S20\""
       "\n\t@  9,15 GET JOURNAL_8\tPICTURE \"@S20\""
       "\n\t@ 10,15 GET JOURNAL_9\tPICTURE \"@S20\""
       "\n\t@ 11,15 GET JOURNAL_10\tPICTURE \"@S20\""
       "\n\tIF .NOT. JOUR_AFLAG"
       "\n\t@ 12,15 GET JOURNAL->HISTORY"
       "\n\tENDIF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Index field 1 is passed even where field 1 is a memo or general field; the expected GET text
    // has no trace of the index field.
    EXPECT_EQ(generated(c.database, c.fields, 1, write_get_procedure), c.expected);
  }
}

// Fields 10 and up of a database of 8 characters: its name cut to 7, so that
// the memory variables still differ in their first 10 characters.
TEST(FieldTransferProcedures, TwoDigitFieldsOfAnEightCharacterName) {
  FieldTable fields = make_character_fields(11);
  // CUSTOMER_10 and CUSTOMER_11 would have 11 characters, the first 10 of them equal to
  // CUSTOMER_1, so fields 1, 10 and 11 would clash. The cut is made field by field: 1 to 9 keep
  // all 8 letters, and only 10 and 11 become CUSTOME_10 and CUSTOME_11. The database name before
  // -> is left whole.
  EXPECT_EQ(generated("CUSTOMER", fields, 1, write_vout_procedure),
            SECTION_SEPARATOR
            "\nPROCEDURE CUST_VOUT\t\t&& Variables OUT to dbf"
            "\n*\t\t\t\tMemo Fields are Not effected"
            "\n"
            "\n\tREPLACE CUSTOMER->F1          WITH CUSTOMER_1"
            "\n\tREPLACE CUSTOMER->F2          WITH CUSTOMER_2"
            "\n\tREPLACE CUSTOMER->F3          WITH CUSTOMER_3"
            "\n\tREPLACE CUSTOMER->F4          WITH CUSTOMER_4"
            "\n\tREPLACE CUSTOMER->F5          WITH CUSTOMER_5"
            "\n\tREPLACE CUSTOMER->F6          WITH CUSTOMER_6"
            "\n\tREPLACE CUSTOMER->F7          WITH CUSTOMER_7"
            "\n\tREPLACE CUSTOMER->F8          WITH CUSTOMER_8"
            "\n\tREPLACE CUSTOMER->F9          WITH CUSTOMER_9"
            "\n\tREPLACE CUSTOMER->F10         WITH CUSTOME_10"
            "\n\tREPLACE CUSTOMER->F11         WITH CUSTOME_11");
  // VIN has to build the very names that VOUT reads, or a value loaded into one variable would be
  // written back from another; the same table is used for both. CUSTOMER_9 and CUSTOME_10 both
  // have 10 characters, so the equals signs stay in line.
  EXPECT_EQ(generated("CUSTOMER", fields, 1, write_vin_procedure),
            SECTION_SEPARATOR
            "\nPROCEDURE CUST_VIN\t\t&& Variables IN from dbf"
            "\n*\t\t\t\tMemo Fields are Not effected"
            "\n"
            "\n\tCUSTOMER_1   =   CUSTOMER->F1"
            "\n\tCUSTOMER_2   =   CUSTOMER->F2"
            "\n\tCUSTOMER_3   =   CUSTOMER->F3"
            "\n\tCUSTOMER_4   =   CUSTOMER->F4"
            "\n\tCUSTOMER_5   =   CUSTOMER->F5"
            "\n\tCUSTOMER_6   =   CUSTOMER->F6"
            "\n\tCUSTOMER_7   =   CUSTOMER->F7"
            "\n\tCUSTOMER_8   =   CUSTOMER->F8"
            "\n\tCUSTOMER_9   =   CUSTOMER->F9"
            "\n\tCUSTOME_10   =   CUSTOMER->F10"
            "\n\tCUSTOME_11   =   CUSTOMER->F11");
}

#undef SECTION_SEPARATOR

}  // namespace
}  // namespace talvenor
