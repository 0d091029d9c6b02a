#include "generator/field_transfer_sections.h"

#include <gtest/gtest.h>

#include <string>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::generated;
using testing::make_character_fields;
using testing::make_fields;


// One field of every kind, a memo field in the middle and a type letter the
// generator does not know (F) near the end, through all five procedures.
TEST(FieldTransferProcedures, WriteEachTypeOfField) {
  FieldTable fields = make_fields({{"CODE", 'C', 5, 0},
                                   {"REMARKS", 'C', 200, 0},
                                   {"PRICE", 'N', 8, 2},
                                   {"NOTES", 'M', 10, 0},
                                   {"DUE", 'D', 8, 0},
                                   {"PAID", 'L', 1, 0},
                                   {"WEIGHT", 'F', 6, 2},
                                   {"TAG", 'C', 1, 0}});
  EXPECT_EQ(generated("STOCK", fields, 1, write_field_transfer_procedures),
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_GET\t\t&& Keyboard to Variables"
            "\n"
            "\n\t@  2,15 GET STOCK_1\tPICTURE \"@S20\""
            "\n\t@  3,15 GET STOCK_2\tPICTURE \"@S20\""
            "\n\t@  4,15 GET STOCK_3\tPICTURE \"@B999999.99\""
            "\n\t@  5,15 GET STOCK->NOTES"
            "\n\t@  6,15 GET STOCK_5\tPICTURE \"@D\""
            "\n\t@  7,15 GET STOCK_6\tPICTURE \"@Y\""
            "\n\t@  8,15 GET STOCK_7\tPICTURE \""
            "\n\t@  9,15 GET STOCK_8\tPICTURE \"@S20\""
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_SAY\t\t&& Variables to Screen"
            "\n"
            "\n\t@  2,15 SAY STOCK_1\tPICTURE \"@S20\""
            "\n\t@  3,15 SAY STOCK_2\tPICTURE \"@S20\""
            "\n\t@  4,15 SAY STOCK_3\tPICTURE \"@B999999.99\""
            "\n*\t@  5,15 SAY STOCK->NOTES"
            "\n\t@  6,15 SAY STOCK_5\tPICTURE \"@D\""
            "\n\t@  7,15 SAY STOCK_6\tPICTURE \"@Y\""
            "\n\t@  8,15 SAY STOCK_7\tPICTURE \""
            "\n\t@  9,15 SAY STOCK_8\tPICTURE \"@S20\""
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_BLNK\t\t&& Blanks to Variables"
            "\n"
            "\n\tSTOCK_1      =   SPACE(5 )\t&& Character Field"
            "\n\tSTOCK_2      =   SPACE(200)\t&& Character Field"
            "\n\tSTOCK_3      =   0.00\t\t&& Numeric Field"
            "\n*\tSTOCK_4       \t\t\t&& Memo Field are NOT Assigned"
            "\n\tSTOCK_5      =   DATE()\t\t&& Date Field"
            "\n\tSTOCK_6      =   .T.\t\t&& Logical Field"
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
            "\n\tREPLACE STOCK->TAG         WITH STOCK_8");
}

// The picture has as many nines before the point as the length exceeds the
// decimal count, none when it does not; the blank value has only the
// decimals' zeros.
TEST(FieldTransferProcedures, NumericPictureAndBlankValue) {
  struct Case {
    int length;
    int decimals;
    const char* picture;
    const char* blank;
  };
  const Case cases[] = {
      {8, 2, "@B999999.99", "0.00"},
      {5, 0, "@B99999.", "0."},
      {3, 3, "@B.999", "0.000"},
      {2, 5, "@B.99999", "0.00000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.length << "," << c.decimals);
    FieldTable fields = make_fields({{"AMOUNT", 'N', c.length, c.decimals}});
    EXPECT_EQ(generated("LEDGER", fields, 1, write_get_procedure),
              std::string(SECTION_SEPARATOR
                          "\nPROCEDURE LEDG_GET\t\t&& Keyboard to Variables"
                          "\n"
                          "\n\t@  2,15 GET LEDGER_1\tPICTURE \"") +
                  c.picture + "\"");
    EXPECT_EQ(generated("LEDGER", fields, 1, write_say_procedure),
              std::string(SECTION_SEPARATOR
                          "\nPROCEDURE LEDG_SAY\t\t&& Variables to Screen"
                          "\n"
                          "\n\t@  2,15 SAY LEDGER_1\tPICTURE \"") +
                  c.picture + "\"");
    EXPECT_EQ(generated("LEDGER", fields, 1, write_blank_procedure),
              std::string(SECTION_SEPARATOR
                          "\nPROCEDURE LEDG_BLNK\t\t&& Blanks to Variables"
                          "\n"
                          "\n\tLEDGER_1     =   ") +
                  c.blank + "\t\t&& Numeric Field");
  }
}

// Only the index field is not a memo field: the memo fields keep their form
// positions and are left out of VIN and VOUT.
TEST(FieldTransferProcedures, MemoFieldsAroundTheIndexField) {
  FieldTable fields = make_fields({{"MEMO1", 'M', 10, 0},
                                   {"MEMO2", 'M', 10, 0},
                                   {"KEY", 'C', 6, 0},
                                   {"MEMO3", 'M', 10, 0}});
  EXPECT_EQ(generated("DIARY", fields, 3, write_field_transfer_procedures),
            SECTION_SEPARATOR
            "\nPROCEDURE DIAR_GET\t\t&& Keyboard to Variables"
            "\n"
            "\n\t@  2,15 GET DIARY->MEMO1"
            "\n\t@  3,15 GET DIARY->MEMO2"
            "\n\t@  4,15 GET DIARY_3\tPICTURE \"@S20\""
            "\n\t@  5,15 GET DIARY->MEMO3"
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

// Fields 21 to 40 fill the second column; 41 to 50 go on its places again
// from the top, so field 50 stands at row 11, column 55.
TEST(FieldTransferProcedures, GetForFiftyFields) {
  EXPECT_EQ(generated("WIDE", make_character_fields(50), 1, write_get_procedure),
            SECTION_SEPARATOR
            "\nPROCEDURE WIDE_GET\t\t&& Keyboard to Variables"
            "\n"
      "\n\t@  2,15 GET WIDE_1\tPICTURE \"@S20\""
      "\n\t@  3,15 GET WIDE_2\tPICTURE \"@S20\""
      "\n\t@  4,15 GET WIDE_3\tPICTURE \"@S20\""
      "\n\t@  5,15 GET WIDE_4\tPICTURE \"@S20\""
      "\n\t@  6,15 GET WIDE_5\tPICTURE \"@S20\""
      "\n\t@  7,15 GET WIDE_6\tPICTURE \"@S20\""
      "\n\t@  8,15 GET WIDE_7\tPICTURE \"@S20\""
      "\n\t@  9,15 GET WIDE_8\tPICTURE \"@S20\""
      "\n\t@ 10,15 GET WIDE_9\tPICTURE \"@S20\""
      "\n\t@ 11,15 GET WIDE_10\tPICTURE \"@S20\""
      "\n\t@ 12,15 GET WIDE_11\tPICTURE \"@S20\""
      "\n\t@ 13,15 GET WIDE_12\tPICTURE \"@S20\""
      "\n\t@ 14,15 GET WIDE_13\tPICTURE \"@S20\""
      "\n\t@ 15,15 GET WIDE_14\tPICTURE \"@S20\""
      "\n\t@ 16,15 GET WIDE_15\tPICTURE \"@S20\""
      "\n\t@ 17,15 GET WIDE_16\tPICTURE \"@S20\""
      "\n\t@ 18,15 GET WIDE_17\tPICTURE \"@S20\""
      "\n\t@ 19,15 GET WIDE_18\tPICTURE \"@S20\""
      "\n\t@ 20,15 GET WIDE_19\tPICTURE \"@S20\""
      "\n\t@ 21,15 GET WIDE_20\tPICTURE \"@S20\""
      "\n\t@  2,55 GET WIDE_21\tPICTURE \"@S20\""
      "\n\t@  3,55 GET WIDE_22\tPICTURE \"@S20\""
      "\n\t@  4,55 GET WIDE_23\tPICTURE \"@S20\""
      "\n\t@  5,55 GET WIDE_24\tPICTURE \"@S20\""
      "\n\t@  6,55 GET WIDE_25\tPICTURE \"@S20\""
      "\n\t@  7,55 GET WIDE_26\tPICTURE \"@S20\""
      "\n\t@  8,55 GET WIDE_27\tPICTURE \"@S20\""
      "\n\t@  9,55 GET WIDE_28\tPICTURE \"@S20\""
      "\n\t@ 10,55 GET WIDE_29\tPICTURE \"@S20\""
      "\n\t@ 11,55 GET WIDE_30\tPICTURE \"@S20\""
      "\n\t@ 12,55 GET WIDE_31\tPICTURE \"@S20\""
      "\n\t@ 13,55 GET WIDE_32\tPICTURE \"@S20\""
      "\n\t@ 14,55 GET WIDE_33\tPICTURE \"@S20\""
      "\n\t@ 15,55 GET WIDE_34\tPICTURE \"@S20\""
      "\n\t@ 16,55 GET WIDE_35\tPICTURE \"@S20\""
      "\n\t@ 17,55 GET WIDE_36\tPICTURE \"@S20\""
      "\n\t@ 18,55 GET WIDE_37\tPICTURE \"@S20\""
      "\n\t@ 19,55 GET WIDE_38\tPICTURE \"@S20\""
      "\n\t@ 20,55 GET WIDE_39\tPICTURE \"@S20\""
      "\n\t@ 21,55 GET WIDE_40\tPICTURE \"@S20\""
      "\n\t@  2,55 GET WIDE_41\tPICTURE \"@S20\""
      "\n\t@  3,55 GET WIDE_42\tPICTURE \"@S20\""
      "\n\t@  4,55 GET WIDE_43\tPICTURE \"@S20\""
      "\n\t@  5,55 GET WIDE_44\tPICTURE \"@S20\""
      "\n\t@  6,55 GET WIDE_45\tPICTURE \"@S20\""
      "\n\t@  7,55 GET WIDE_46\tPICTURE \"@S20\""
      "\n\t@  8,55 GET WIDE_47\tPICTURE \"@S20\""
      "\n\t@  9,55 GET WIDE_48\tPICTURE \"@S20\""
      "\n\t@ 10,55 GET WIDE_49\tPICTURE \"@S20\""
      "\n\t@ 11,55 GET WIDE_50\tPICTURE \"@S20\"");
}

// MemVarNames are padded to 12 places before " =", field names to 12 before
// "WITH"; longer ones are written whole.
TEST(FieldTransferProcedures, NamePadding) {
  struct Case {
    const char* database;
    const char* field_name;
    const char* blank;
    const char* vin;
    const char* vout;
  };
  const Case cases[] = {
      {"INVENTORY", "PARTNUMBER",
       SECTION_SEPARATOR
       "\nPROCEDURE INVE_BLNK\t\t&& Blanks to Variables"
       "\n"
       "\n\tINVENTORY_1  =   SPACE(10)\t&& Character Field",
       SECTION_SEPARATOR
       "\nPROCEDURE INVE_VIN\t\t&& Variables IN from dbf"
       "\n*\t\t\t\tMemo Fields are Not effected"
       "\n"
       "\n\tINVENTORY_1  =   INVENTORY->PARTNUMBER",
       SECTION_SEPARATOR
       "\nPROCEDURE INVE_VOUT\t\t&& Variables OUT to dbf"
       "\n*\t\t\t\tMemo Fields are Not effected"
       "\n"
       "\n\tREPLACE INVENTORY->PARTNUMBER  WITH INVENTORY_1"},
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
       "\n\tABCDEFGHIJK_1 =   SPACE(10)\t&& Character Field",
       SECTION_SEPARATOR
       "\nPROCEDURE ABCD_VIN\t\t&& Variables IN from dbf"
       "\n*\t\t\t\tMemo Fields are Not effected"
       "\n"
       "\n\tABCDEFGHIJK_1 =   ABCDEFGHIJK->LONGESTNAME",
       SECTION_SEPARATOR
       "\nPROCEDURE ABCD_VOUT\t\t&& Variables OUT to dbf"
       "\n*\t\t\t\tMemo Fields are Not effected"
       "\n"
       "\n\tREPLACE ABCDEFGHIJK->LONGESTNAME WITH ABCDEFGHIJK_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    FieldTable fields = make_fields({{c.field_name, 'C', 10, 0}});
    EXPECT_EQ(generated(c.database, fields, 1, write_blank_procedure), c.blank);
    EXPECT_EQ(generated(c.database, fields, 1, write_vin_procedure), c.vin);
    EXPECT_EQ(generated(c.database, fields, 1, write_vout_procedure), c.vout);
  }
}

#undef SECTION_SEPARATOR

}  // namespace
}  // namespace talvenor
