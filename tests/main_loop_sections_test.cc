// Sections 3 to 7 of the program file: _MAIN, _FILE, _CREA, _NDX and _PACK.

#include "generator/main_loop_sections.h"

#include <gtest/gtest.h>

#include <string>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::generated;
using testing::make_fields;

// Two line feeds, a tab, 55 asterisks and a line feed.

// STOCK: prefix STOC, no memo field, indexed on PART, its second field.
FieldTable stock_fields() {
  // Field numbers count from 1. PART stands second so that a test passing index 2 tells the chosen
  // index field apart from the first field. Each entry gives name, type letter, length and decimal
  // count. With no memo field in the table, the file procedure leaves out its memo check.
  return make_fields({{"QTY", 'N', 5, 0}, {"PART", 'C', 8, 0}, {"DESCR", 'C', 20, 0}});
}

// The arguments of generated are the database name, its fields, the number of the index field and
// the writer under test. The comparison covers the whole text, so a changed blank, tab or trailing
// comment in the generated program fails here. Lines carry their line feed in front, not behind,
// so the section ends without one and the next separator supplies its own.
TEST(MainLoopSections, MainProcedureRunsTheMenuLoop) {
  // The ten letters of MENU_SEL follow the order of the ten menu words, Quit to Util, and must
  // stay in step with them. The CASE branches stand in another order, which doesn't matter because
  // they test different letters. MENU_SEL is set again on each pass, since the same variable hands
  // the choices to MENU_BAR and is then compared with a single letter. STOC_ names come from the
  // first four letters of STOCK, while TOP, NEXT, BACK, LAST and MENU_BAR have no prefix. CLEAR
  // GETS drops the pending GETs, so the fields are displayed without being edited.
  EXPECT_EQ(generated("STOCK", stock_fields(), 2, write_main_procedure),
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_MAIN\t\t&&\t Main Body"
            "\n\t"
            "\n\tCLEAR"
            "\n\tDO STOC_SCRN\t\t&&\tDisplay to Screen"
            "\n\tSTOC_DONE = .F.\t\t&&\tLocal Flag variable"
            "\n\tDO WHILE .NOT. STOC_DONE"
            "\n\t\tDO STOC_VIN\t&&\tSwap Var IN from dbf"
            "\n\t\tDO STOC_GET\t&&\tSee Next Line"
            "\n\t\tCLEAR GETS\t&&\tDisplay data inverse on screen"
            "\n"
            "\n\t\tMENU_OPTION = \"| Quit | Add | Edit | Delete | Seek | Top \""
            "\n\t\tMENU_OPTION = MENU_OPTION + \"| Next | Back | Last | Util | \""
            "\n\t\tMENU_SEL = \"QAEDSTNBLU\""
            "\n"
            "\n\t\tDO MENU_BAR WITH MENU_OPTION , MENU_SEL"
            "\n"
            "\n\t\tDO CASE"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"Q\""
            "\n\t\t\t\tSTOC_DONE = .T."
            "\n\t\t\t\tLOOP"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"A\""
            "\n\t\t\t\tDO STOC_ADD"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"E\""
            "\n\t\t\t\tDO STOC_EDIT"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"D\""
            "\n\t\t\t\tDO STOC_DEL"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"T\""
            "\n\t\t\t\tDO TOP"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"N\""
            "\n\t\t\t\tDO NEXT"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"B\""
            "\n\t\t\t\tDO BACK"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"L\""
            "\n\t\t\t\tDO LAST"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"S\""
            "\n\t\t\t\tDO STOC_SEEK"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"U\""
            "\n\t\t\t\tDO STOC_UTIL"
            "\n"
            "\n\t\tENDCASE"
            "\n\tENDDO"
            "\n\t");
}

// The expected text is split into two macros so that the compiler can join them, as adjacent
// string literals, with or without a memo check in between. Both have the STOCK names written in,
// so they fit that database only. The procedure names use the prefix STOC, but the file names use
// the full name. SECTION_SEPARATOR is expanded where this macro is used, so it must still be
// defined there.
#define FILE_DBF_CHECK                                     \
  SECTION_SEPARATOR                                                      \
  "\nPROCEDURE STOC_FILE\t\t&& check files exist\n"        \
  "\n\tIF .NOT. FILE (\"STOCK.DBF\")"                      \
  "\n\t\tDO PAUSE WITH \"Warning The DBF File is MISSING \"" \
  "\n\t\tDO CONFIRM WITH \"Create New Database Shell \" "  \
  "\n\t\tIF OK"                                            \
  "\n\t\t\tDO STOC_CREA"                                   \
  "\n\t\tELSE"                                             \
  "\n\t\t\tDO PAUSE WITH \"Press Return to Quit\""         \
  "\n\t\t\tQUIT"                                           \
  "\n\t\tENDIF"                                            \
  "\n\tENDIF"                                              \
  "\n\t"
// The order of the generated lines matters. USE comes first because STOC_NDX indexes the database
// that is in use, and STOC_CREA ends with a bare USE that leaves none open. SET INDEX comes last,
// when STOCK.NDX either was there already or has just been built.
#define FILE_OPEN                      \
  "\n\tUSE STOCK.DBF"                  \
  "\n\tIF .NOT. FILE (\"STOCK.NDX\")"  \
  "\n\t\tDO STOC_NDX"                  \
  "\n\tENDIF"                          \
  "\n\t"                               \
  "\n\tSET INDEX TO STOCK.NDX"         \
  "\n\t"

// The memo-file check stands between the database-file check and the USE line
// only for a database with memo fields. A missing memo file ends the program:
// a new database in its place would wipe out the records beside it.
TEST(MainLoopSections, FileProcedureChecksTheMemoFileOnlyWhenThereAreMemoFields) {
  struct Case {
    const char* what;
    FieldTable fields;
    std::string expected;
  };
  // The pieces of an expected text have no commas between them: a comma would end the string and
  // start another initializer. The first case joins the two halves directly. The second puts the
  // memo block between them, and this block offers no CONFIRM and no call of STOC_CREA, unlike the
  // one for a missing database file.
  const Case cases[] = {
      {"no memo field", stock_fields(), FILE_DBF_CHECK FILE_OPEN},
      {"one memo field", make_fields({{"PART", 'C', 8, 0}, {"NOTES", 'M', 10, 0}}),
       FILE_DBF_CHECK
       "\n\tIF .NOT. FILE (\"STOCK.DBT\")"
       "\n\t\tDO PAUSE WITH \"Warning MEMO File is MISSING \""
       "\n\t\tDO PAUSE WITH \"Press Return to Quit\""
       "\n\t\tQUIT"
       "\n\tENDIF"
       "\n\t"
       FILE_OPEN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Index field 1 serves both cases, as no field name appears in this procedure. It is QTY in
    // the first table and PART in the second, so the memo field is not the index key.
    EXPECT_EQ(generated("STOCK", c.fields, 1, write_file_procedure), c.expected);
  }
}

// One block per field whatever its type, in field order; lengths and decimal
// counts are unsigned byte values.
TEST(MainLoopSections, CreateProcedureDescribesEveryFieldToTheTemplate) {
  // REMARK is 200 long to go past 127: read as a signed byte, its length would come out as 200 -
  // 256 = -56. PRICE is the one field with decimals, so a writer that put a fixed 0 there would
  // fail on it. NOTES, BOUGHT and INSTOCK show that memo, date and logical fields get the same
  // four REPLACE lines as the others.
  FieldTable fields = make_fields({{"PART", 'C', 8, 0},
                                   {"REMARK", 'C', 200, 0},
                                   {"PRICE", 'N', 8, 2},
                                   {"NOTES", 'M', 10, 0},
                                   {"BOUGHT", 'D', 8, 0},
                                   {"INSTOCK", 'L', 1, 0}});
  // The generated code fills TALVENOR.DBF with one record per field and then creates STOCK.DBF
  // from those records. The ZAP before the first APPEND BLANK is needed because records left from
  // an earlier run would otherwise become fields of the new database. APPEND BLANK must come
  // before its REPLACE lines, which write to the current record. The template's name is fixed and
  // doesn't depend on the database, and without that file the program quits.
  EXPECT_EQ(generated("STOCK", fields, 1, write_create_procedure),
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_CREA\t\t&& create dbf\n"
            "\n\tIF .NOT. FILE (\"TALVENOR.DBF\")"
            "\n*\t\tTALVENOR.DBF  template is  NOTHING  Special"
            "\n*\t\tIt is and Structure EXTENDED : used by dbase"
            "\n*\t\tto build a new dBase iii Structure per your needs"
            "\n\t\tDO PAUSE WITH \"TALVENOR.DBF TEMPLATE NOT AVAILABLE\""
            "\n\t\tQUIT"
            "\n\tENDIF"
            "\n\t"
            "\n\tUSE TALVENOR"
            "\n\tZAP"
            "\n\tAPPEND BLANK"
            "\n\tREPLACE FIELD_NAME WITH \"PART\""
            "\n\tREPLACE FIELD_TYPE WITH \"C\""
            "\n\tREPLACE FIELD_LEN  WITH 8"
            "\n\tREPLACE FIELD_DEC  WITH 0"
            "\n\tAPPEND BLANK"
            "\n\tREPLACE FIELD_NAME WITH \"REMARK\""
            "\n\tREPLACE FIELD_TYPE WITH \"C\""
            "\n\tREPLACE FIELD_LEN  WITH 200"
            "\n\tREPLACE FIELD_DEC  WITH 0"
            "\n\tAPPEND BLANK"
            "\n\tREPLACE FIELD_NAME WITH \"PRICE\""
            "\n\tREPLACE FIELD_TYPE WITH \"N\""
            "\n\tREPLACE FIELD_LEN  WITH 8"
            "\n\tREPLACE FIELD_DEC  WITH 2"
            "\n\tAPPEND BLANK"
            "\n\tREPLACE FIELD_NAME WITH \"NOTES\""
            "\n\tREPLACE FIELD_TYPE WITH \"M\""
            "\n\tREPLACE FIELD_LEN  WITH 10"
            "\n\tREPLACE FIELD_DEC  WITH 0"
            "\n\tAPPEND BLANK"
            "\n\tREPLACE FIELD_NAME WITH \"BOUGHT\""
            "\n\tREPLACE FIELD_TYPE WITH \"D\""
            "\n\tREPLACE FIELD_LEN  WITH 8"
            "\n\tREPLACE FIELD_DEC  WITH 0"
            "\n\tAPPEND BLANK"
            "\n\tREPLACE FIELD_NAME WITH \"INSTOCK\""
            "\n\tREPLACE FIELD_TYPE WITH \"L\""
            "\n\tREPLACE FIELD_LEN  WITH 1"
            "\n\tREPLACE FIELD_DEC  WITH 0"
            "\n\tCREATE STOCK.DBF FROM TALVENOR.DBF"
            "\n\tZAP"
            "\n\tUSE");
}

TEST(MainLoopSections, IndexProcedureIndexesOnTheIndexFieldNotTheFirst) {
  // Index 2 selects PART, so a writer that took the first field would give STOCK->QTY. The key
  // carries the database name as its alias, and the file built is the STOCK.NDX that the file
  // procedure looks for. Row 24 is cleared before and after, so the message stands only while the
  // indexing runs.
  EXPECT_EQ(generated("STOCK", stock_fields(), 2, write_index_procedure),
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_NDX\t\t&& Re-Index routine\n"
            "\n\t@ 24,00 CLEAR"
            "\n\t@ 24,35 SAY \"RE-INDEXING\""
            "\n\tINDEX ON STOCK->PART TO STOCK.NDX"
            "\n\t@ 24,00 CLEAR");
}

TEST(MainLoopSections, PackProcedureTestsTheDeleteFlag) {
  // PACK rewrites the database without the records marked as deleted, so it is put behind the flag
  // and skipped when the flag is false. The flag takes the database prefix like the procedure
  // names. Clearing from row 23 down also covers the message on row 24, so the second CLEAR
  // removes it.
  EXPECT_EQ(generated("STOCK", stock_fields(), 2, write_pack_procedure),
            SECTION_SEPARATOR
            "\nPROCEDURE STOC_PACK\t\t&& Pack if Required\n"
            "\n\tIF STOC_DFLAG\t\t&& Delete Flag"
            "\n\t\t@ 23,00 CLEAR"
            "\n\t\t@ 24,30 SAY \"Packing Deleted Records\""
            "\n\t\tPACK"
            "\n\t\t@ 23,00 CLEAR"
            "\n\tENDIF");
}

// The five procedures in order, each behind one separator, for a one-field
// database whose name is shorter than the four-character prefix.
TEST(MainLoopSections, GroupWritesTheFiveProceduresForAShortName) {
  // The two-letter name is its own prefix, with no padding: AB_MAIN, AB_DONE. With a single field
  // the index number can only be 1, and the create procedure has just one APPEND BLANK block.
  FieldTable fields = make_fields({{"NAME", 'C', 20, 0}});
  // The text is written out in full because the macros above hold the STOCK names. It is the plain
  // sequence _MAIN, _FILE, _CREA, _NDX, _PACK with nothing between them except the separator that
  // opens each one. A change to the wording of any of these procedures must therefore be made here
  // as well as in that procedure's own test.
  EXPECT_EQ(generated("AB", fields, 1, write_main_loop_and_file_procedures),
            SECTION_SEPARATOR
            "\nPROCEDURE AB_MAIN\t\t&&\t Main Body"
            "\n\t"
            "\n\tCLEAR"
            "\n\tDO AB_SCRN\t\t&&\tDisplay to Screen"
            "\n\tAB_DONE = .F.\t\t&&\tLocal Flag variable"
            "\n\tDO WHILE .NOT. AB_DONE"
            "\n\t\tDO AB_VIN\t&&\tSwap Var IN from dbf"
            "\n\t\tDO AB_GET\t&&\tSee Next Line"
            "\n\t\tCLEAR GETS\t&&\tDisplay data inverse on screen"
            "\n"
            "\n\t\tMENU_OPTION = \"| Quit | Add | Edit | Delete | Seek | Top \""
            "\n\t\tMENU_OPTION = MENU_OPTION + \"| Next | Back | Last | Util | \""
            "\n\t\tMENU_SEL = \"QAEDSTNBLU\""
            "\n"
            "\n\t\tDO MENU_BAR WITH MENU_OPTION , MENU_SEL"
            "\n"
            "\n\t\tDO CASE"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"Q\""
            "\n\t\t\t\tAB_DONE = .T."
            "\n\t\t\t\tLOOP"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"A\""
            "\n\t\t\t\tDO AB_ADD"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"E\""
            "\n\t\t\t\tDO AB_EDIT"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"D\""
            "\n\t\t\t\tDO AB_DEL"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"T\""
            "\n\t\t\t\tDO TOP"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"N\""
            "\n\t\t\t\tDO NEXT"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"B\""
            "\n\t\t\t\tDO BACK"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"L\""
            "\n\t\t\t\tDO LAST"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"S\""
            "\n\t\t\t\tDO AB_SEEK"
            "\n"
            "\n\t\t\tCASE MENU_SEL = \"U\""
            "\n\t\t\t\tDO AB_UTIL"
            "\n"
            "\n\t\tENDCASE"
            "\n\tENDDO"
            "\n\t"
            SECTION_SEPARATOR
            "\nPROCEDURE AB_FILE\t\t&& check files exist\n"
            "\n\tIF .NOT. FILE (\"AB.DBF\")"
            "\n\t\tDO PAUSE WITH \"Warning The DBF File is MISSING \""
            "\n\t\tDO CONFIRM WITH \"Create New Database Shell \" "
            "\n\t\tIF OK"
            "\n\t\t\tDO AB_CREA"
            "\n\t\tELSE"
            "\n\t\t\tDO PAUSE WITH \"Press Return to Quit\""
            "\n\t\t\tQUIT"
            "\n\t\tENDIF"
            "\n\tENDIF"
            "\n\t"
            "\n\tUSE AB.DBF"
            "\n\tIF .NOT. FILE (\"AB.NDX\")"
            "\n\t\tDO AB_NDX"
            "\n\tENDIF"
            "\n\t"
            "\n\tSET INDEX TO AB.NDX"
            "\n\t"
            SECTION_SEPARATOR
            "\nPROCEDURE AB_CREA\t\t&& create dbf\n"
            "\n\tIF .NOT. FILE (\"TALVENOR.DBF\")"
            "\n*\t\tTALVENOR.DBF  template is  NOTHING  Special"
            "\n*\t\tIt is and Structure EXTENDED : used by dbase"
            "\n*\t\tto build a new dBase iii Structure per your needs"
            "\n\t\tDO PAUSE WITH \"TALVENOR.DBF TEMPLATE NOT AVAILABLE\""
            "\n\t\tQUIT"
            "\n\tENDIF"
            "\n\t"
            "\n\tUSE TALVENOR"
            "\n\tZAP"
            "\n\tAPPEND BLANK"
            "\n\tREPLACE FIELD_NAME WITH \"NAME\""
            "\n\tREPLACE FIELD_TYPE WITH \"C\""
            "\n\tREPLACE FIELD_LEN  WITH 20"
            "\n\tREPLACE FIELD_DEC  WITH 0"
            "\n\tCREATE AB.DBF FROM TALVENOR.DBF"
            "\n\tZAP"
            "\n\tUSE"
            SECTION_SEPARATOR
            "\nPROCEDURE AB_NDX\t\t&& Re-Index routine\n"
            "\n\t@ 24,00 CLEAR"
            "\n\t@ 24,35 SAY \"RE-INDEXING\""
            "\n\tINDEX ON AB->NAME TO AB.NDX"
            "\n\t@ 24,00 CLEAR"
            SECTION_SEPARATOR
            "\nPROCEDURE AB_PACK\t\t&& Pack if Required\n"
            "\n\tIF AB_DFLAG\t\t&& Delete Flag"
            "\n\t\t@ 23,00 CLEAR"
            "\n\t\t@ 24,30 SAY \"Packing Deleted Records\""
            "\n\t\tPACK"
            "\n\t\t@ 23,00 CLEAR"
            "\n\tENDIF");
}

#undef FILE_OPEN
#undef FILE_DBF_CHECK
#undef SECTION_SEPARATOR

}  // namespace
}  // namespace talvenor
