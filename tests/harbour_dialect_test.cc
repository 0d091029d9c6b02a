// The rules of Harbour's dialect that hold for every program written in it:
// no numeric literal ends in a point, no procedure is named like a function
// that Harbour takes as its own, and no code stands before the first
// procedure. Checked over databases of every kind of field and of names that
// are Harbour's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "generator/field_transfer_sections.h"
#include "generator/header_sections.h"
#include "generator/main_loop_sections.h"
#include "generator/program.h"
#include "generator/utility_section.h"
#include "generator_fixture.h"
#include "harbour_rules.h"

namespace talvenor {
namespace {

using testing::generated;
using testing::lines_of;
using testing::literals_ending_in_a_point;
using testing::make_fields;
using testing::taken_by_harbour;

const testing::Target kHarbour{&kHarbourDialect, 0x03, ""};

struct Database {
  const char* name;
  const char* prefix;  // of its procedures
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
  const struct {
    const char* name;
    const char* prefix;
  } names[] = {{"CUSTOMER", "CUST"}, {"EMPTY", "EMPT"}, {"DATE", "DATE"}, {"FILE", "FILE"},
               {"TOP", "TOP"},       {"LAST", "LAST"},   {"SPACE", "SPAC"}, {"HB", "THB"},
               {"HS", "THS"},        {"SX", "TSX"},      {"RDD", "TRDD"},   {"_", "T_"},
               {"HB_X", "THB_X"},    {"RDD_", "TRDD_"},
               {"__X", "T__X"},      {"ABCDEFGHIJK", "ABCD"}, {"A1", "A1"}};
  for (const auto& n : names) all.push_back({n.name, n.prefix, every_type, 1});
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
    for (const std::string& name : testing::procedure_names(text))
      EXPECT_FALSE(taken_by_harbour(name)) << d.name << ": " << name;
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
        EXPECT_EQ(line, std::string("PROCEDURE ") + d.prefix + "_START\t\t&&\tStart of Program");
        break;
      }
      std::size_t first = line.find_first_not_of(" \t");
      EXPECT_TRUE(first == std::string::npos || line[first] == '*') << d.name << ": " << line;
    }
  }
}

// How the index's rebuild shows its progress, after its TO: a percentage,
// and in the last hundredth of the records that the index is written next.
#define INDEX_PROGRESS                                                                          \
  " EVAL {|| DEVPOS(24, 35), DEVOUT(IIF(RECNO() + MAX(1, INT(LASTREC() / 100)) > LASTREC(), "    \
  "\"RE-INDEXING: writing the index\", \"RE-INDEXING \" + STR(MIN(100, RECNO() * 100 / "           \
  "MAX(LASTREC(), 1)), 3) + \"%\")), .T.} EVERY MAX(1, INT(LASTREC() / 100))"

// A FoxPro table (Windows' cp1252), found in lower case: Harbour's DBFCDX
// driver, its memo file name.fpt and its index name.cdx, named as the table
// was found; the driver is chosen before the header mode is set, which holds
// for the default driver only; then the checks that end the program at once
// when it cannot run.
TEST(HarbourDialect, FoxProTablesAreOpenedWithTheirOwnDriver) {
  const testing::Target fox{&kHarbourDialect, 0x30, "orders.dbf", 0x03};
  FieldTable fields = make_fields({{"CODE", 'C', 6, 0}, {"NOTES", 'M', 4, 0}});
  const std::string offer =
      "\n\t\tDO CONFIRM WITH \"Create New Database Shell \" "
      "\n\t\tIF OK"
      "\n\t\t\tDO ORDE_CREA"
      "\n\t\tELSE"
      "\n\t\t\tDO PAUSE WITH \"Press Return to Quit\""
      "\n\t\t\tQUIT"
      "\n\t\tENDIF"
      "\n\tENDIF"
      "\n\t";
  EXPECT_EQ(generated("ORDERS", fields, 1, write_file_procedure, fox),
            SECTION_SEPARATOR
            "\nPROCEDURE ORDE_FILE\t\t&& check files exist\n"
            "\n\tIF .NOT. FILE (\"orders.dbf\")"
            "\n\t\tDO PAUSE WITH \"Warning The DBF File is MISSING \"" +
                offer +
                "\n\tIF .NOT. FILE (\"orders.fpt\")"
                "\n\t\tDO PAUSE WITH \"Warning MEMO File is MISSING \""
                "\n\t\tDO PAUSE WITH \"Press Return to Quit\""
                "\n\t\tQUIT"
                "\n\tENDIF"
                "\n\t"
                "\n\tBEGIN SEQUENCE WITH {|E| BREAK(E)}\t&&\tA file that cannot be opened: a message, the end"
                "\n\tUSE orders.dbf"
                "\n\tIF .NOT. FILE (\"orders.tvx\")"
                "\n\t\tDO ORDE_NDX"
                "\n\tENDIF"
                "\n\t"
                "\n\tSET INDEX TO orders.tvx"
                "\n\tIF ORDNUMBER(\"ESWIN\") == 0\t&&\tNo order of this code page: one more in the file"
                "\n\t\tDO ORDE_NDX"
                "\n\t\tSET INDEX TO orders.tvx"
                "\n\tENDIF"
                "\n\tSET ORDER TO TAG ESWIN"
                "\n\tRECOVER USING OPEN_ERR"
                "\n\t\tDO PAUSE WITH OPEN_PROBLEM(OPEN_ERR)"
                "\n\t\tERRORLEVEL(1)"
                "\n\t\tQUIT"
                "\n\tEND SEQUENCE"
                "\n\tERRORLEVEL(0)\t\t&&\tThe table open: a Quit ends with status 0"
                "\n\t");
  EXPECT_EQ(generated("ORDERS", fields, 1, write_index_procedure, fox),
            SECTION_SEPARATOR
            "\nPROCEDURE ORDE_NDX\t\t&& Re-Index routine\n"
            "\n\t@ 24,00 CLEAR"
            "\n\t@ 24,35 SAY \"RE-INDEXING\""
            "\n\tINDEX ON ORDERS->CODE TAG ESWIN TO orders.tvx" INDEX_PROGRESS
            "\n\t@ 24,00 CLEAR");
  const std::string declarations = generated("ORDERS", fields, 1, write_declarations_section, fox);
  EXPECT_EQ(declarations.substr(0, declarations.find("\n*\tDeclare")),
            SECTION_SEPARATOR
            "\nPROCEDURE ORDE_START\t\t&&\tStart of Program\n"
            "\n\tSET DELETED  ON"
            "\n\tSET SAFETY   OFF"
            "\n\tSET EXACT    OFF"
            "\n\tSET TALK     OFF"
            "\n\tSET BELL     OFF"
            "\n\tSET EXCLUSIVE ON"
            "\n\tSET CENTURY  ON"
            "\n\tSET EOL      CHR(13) + CHR(10)"
            "\n\tSET(_SET_TRIMFILENAME, .T.)"
            "\n\tSET SCOREBOARD OFF"
            "\n\tSETCANCEL(.F.)\t\t&&\tAlt+C and Ctrl+Break do not end the program"
            "\n\tREQUEST HB_CODEPAGE_ESWIN\t&&\tThe code page of the table's text"
            "\n\tHB_CDPSELECT(\"ESWIN\")"
            "\n\tSET(_SET_DBCODEPAGE, \"ESWIN\")"
            "\n\tREQUEST DBFCDX"
            "\n\tRDDSETDEFAULT(\"DBFCDX\")"
            "\n\tRDDINFO(47, 5)\t\t&&\tRDDI_SETHEADER: the header written at each COMMIT"
            "\n\tRDDINFO(6, \".fpt\")\t&&\tRDDI_MEMOEXT: the memo file's extension as on disk"
            "\n\tIF MAXROW() < 24 .OR. MAXCOL() < 79\t&&\tThe form takes 80 columns and 25 rows"
            "\n\t\tOUTSTD(\"ORDERS needs a screen of 80 columns and 25 rows;\" + CHR(10) + \"this one has \" + ;"
            "\n\t\t\tLTRIM(STR(MAXCOL() + 1)) + \" columns and \" + LTRIM(STR(MAXROW() + 1)) + \" rows.\" + CHR(10))"
            "\n\t\tERRORLEVEL(1)"
            "\n\t\tQUIT"
            "\n\tENDIF"
            "\n\tDEFAULT_ERRORS = ERRORBLOCK({|E| ERROR_STOP(E)})\t&&\tA run-time error: a message, the end"
            "\n\tERRORLEVEL(1)\t\t&&\tAn end before the table is open: status 1"
            "\n\tKEY_LINE = \"\""
            "\n\tHB_GTINFO(60, {|K| KEY_FILTER(K)})\t&&\tHB_GTI_INKEYFILTER: no character the code page cannot hold"
            "\n\tDONE_COUNT = 0\t\t&&\tThe count of a long piece of work"
            "\n\tDONE_OF = 0"
            "\n\tDONE_STOPPED = .F."
            "\n\t");
}

// Visual FoxPro's _NullFlags is left out and the fields after it numbered
// without it; each field is written back only where it was changed (a NULL
// stays NULL, a number stored in another form keeps it), and a numeric field
// that Harbour can store no value in not at all; a prefix that would meet
// Harbour's library gets a T.
TEST(HarbourDialect, FieldsAndNamesHarbourCannotTake) {
  FieldTable fields = make_fields({{"CODE", 'C', 6, 0},
                                   {"_NullFlags", '0', 1, 0},
                                   {"RATIO", 'N', 3, 3},
                                   {"PRICE", 'N', 4, 2}});
  EXPECT_EQ(generated("_X", fields, 1, write_vout_procedure, kHarbour),
            SECTION_SEPARATOR
            "\nPROCEDURE T_X_VOUT\t\t&& Variables OUT to dbf"
            "\nPARAMETER NEW_RECORD\t\t&&\t.T.: every field written, else those changed"
            "\n*\t\t\t\tMemo Fields are Not effected\n"
            "\n\tIF NEW_RECORD == .T. .OR. .NOT. (_X_1 == _X->CODE)"
            "\n\t\tREPLACE _X->CODE        WITH _X_1"
            "\n\tENDIF"
            "\n*\tIF NEW_RECORD == .T. .OR. .NOT. (_X_2 == _X->RATIO)"
            "\n*\t\tREPLACE _X->RATIO       WITH _X_2"
            "\n*\tENDIF"
            "\n\tIF NEW_RECORD == .T. .OR. .NOT. (_X_3 == _X->PRICE)"
            "\n\t\tREPLACE _X->PRICE       WITH _X_3"
            "\n\tENDIF");
  // The key keeps its field when the hidden one stood before it.
  EXPECT_EQ(generated("HB", fields, 4, write_index_procedure, kHarbour),
            SECTION_SEPARATOR
            "\nPROCEDURE THB_NDX\t\t&& Re-Index routine\n"
            "\n\t@ 24,00 CLEAR"
            "\n\t@ 24,35 SAY \"RE-INDEXING\""
            "\n\tINDEX ON HB->PRICE TAG EN TO HB.NTX" INDEX_PROGRESS
            "\n\t@ 24,00 CLEAR");
  const struct {
    const char* database;
    const char* prefix;
  } prefixes[] = {{"HS", "THS"},     {"SX", "TSX"},     {"RDD", "TRDD"}, {"__", "T__"},
                  {"HBX", "HBX"},    {"RDDS", "RDDS"},  {"HB_X", "THB_X"}, {"RDD_", "TRDD_"},
                  {"SX_ORDERS", "TSX_O"}};
  for (const auto& p : prefixes) {
    EXPECT_EQ(generated(p.database, fields, 1, write_pack_procedure, kHarbour),
              std::string(SECTION_SEPARATOR) + "\nPROCEDURE " + p.prefix +
                  "_PACK\t\t&& Pack if Required\n"
                  "\n\tIF " + p.prefix + "_DFLAG\t\t&& Delete Flag"
                  "\n\t\t@ 23,00 CLEAR"
                  "\n\t\t@ 24,30 SAY \"Packing Deleted Records\""
                  "\n\t\t__DBPACK({|| PACK_DONE()}, PACK_BEGIN())\t&&\tPACK, showing how far it is"
                  "\n\t\t@ 23,00 CLEAR"
                  "\n\tENDIF");
  }
}

// The text-file transfers and the word-processor list move the fields that
// Harbour can hold; they name them only when a field beside the memo fields
// is left out, as the dBASE III Plus program never does.
TEST(HarbourDialect, TransfersNameTheFieldsTheyMove) {
  const auto transfers = [](const std::string& text) {
    std::vector<std::string> moves;
    for (const std::string& line : lines_of(text))
      if (line.find("&UT_NAME") != std::string::npos &&
          (line.find("COPY TO") != std::string::npos || line.find("APPEND FROM") != std::string::npos))
        moves.push_back(line);
    return moves;
  };
  // Harbour's go through the table as a long piece of work: each record one
  // step of it, which shows how far it is and is stopped by Esc.
  const std::string step = " REST WHILE RECORD_DONE()";
  const auto harbour_transfers = [&transfers, &step](const std::string& text) {
    std::vector<std::string> moves = transfers(text);
    for (std::string& move : moves) {
      EXPECT_EQ(move.substr(move.size() - std::min(move.size(), step.size())), step);
      move.erase(move.size() - std::min(move.size(), step.size()));
    }
    return moves;
  };
  FieldTable fields = make_fields(
      {{"CODE", 'C', 6, 0}, {"RATIO", 'N', 3, 3}, {"NOTES", 'M', 10, 0}, {"PRICE", 'N', 4, 2}});
  const std::string harbour = generated("STOCK", fields, 1, write_utility_procedure, kHarbour);
  EXPECT_EQ(harbour_transfers(harbour), (std::vector<std::string>{
                                    "\t\t\t\t\tAPPEND FROM &UT_NAME FIELDS CODE, PRICE DELIMITED",
                                    "\t\t\t\tCOPY TO &UT_NAME FIELDS CODE, PRICE DELIMITED",
                                    "\t\t\t\t\tAPPEND FROM &UT_NAME FIELDS CODE, PRICE SDF",
                                    "\t\t\t\tCOPY TO &UT_NAME FIELDS CODE, PRICE SDF",
                                    "\t\t\t\tCOPY TO &UT_NAME FIELDS CODE, PRICE DELIMITED",
                                }));
  std::vector<std::string> listed;
  for (const std::string& line : lines_of(harbour))
    if (line.rfind("\t\t\t\t\t?? TRIM(", 0) == 0) listed.push_back(line);
  EXPECT_EQ(listed, (std::vector<std::string>{"\t\t\t\t\t?? TRIM(\"CODE        \") + \",\"",
                                              "\t\t\t\t\t?? TRIM(\"PRICE       \")"}));

  const std::vector<std::string> whole = {
      "\t\t\t\t\tAPPEND FROM &UT_NAME DELIMITED", "\t\t\t\tCOPY TO &UT_NAME DELIMITED",
      "\t\t\t\t\tAPPEND FROM &UT_NAME SDF",       "\t\t\t\tCOPY TO &UT_NAME SDF",
      "\t\t\t\tCOPY TO &UT_NAME DELIMITED",
  };
  // A field the engine reaches by its place is named in quotes, as the
  // engine finds it by name: one whose name an earlier field has, or whose
  // name no quotes hold, is left out.
  FieldTable by_position = make_fields({{"CODE", 'C', 6, 0}, {"marker-col", 'C', 8, 0},
                                        {"RATIO", 'N', 3, 3}, {"Code", 'N', 4, 0},
                                        {"A\"B", 'C', 2, 0}, {"PRICE", 'N', 4, 2}});
  const std::string positional = generated("STOCK", by_position, 1, write_utility_procedure, kHarbour);
  EXPECT_EQ(harbour_transfers(positional)[1],
            "\t\t\t\tCOPY TO &UT_NAME FIELDS (\"CODE\"), (\"marker-col\"), PRICE DELIMITED");
  listed.clear();
  for (const std::string& line : lines_of(positional))
    if (line.rfind("\t\t\t\t\t?? TRIM(", 0) == 0) listed.push_back(line);
  EXPECT_EQ(listed, (std::vector<std::string>{"\t\t\t\t\t?? TRIM(\"CODE        \") + \",\"",
                                              "\t\t\t\t\t?? TRIM(\"marker-col  \") + \",\"",
                                              "\t\t\t\t\t?? TRIM(\"PRICE       \")"}));

  FieldTable storable = make_fields({{"CODE", 'C', 6, 0}, {"NOTES", 'M', 10, 0}, {"PRICE", 'N', 4, 2}});
  EXPECT_EQ(harbour_transfers(generated("STOCK", storable, 1, write_utility_procedure, kHarbour)), whole);
  EXPECT_EQ(transfers(generated("STOCK", fields, 1, write_utility_procedure)), whole);
}

// Harbour opens tables with fields of types dBASE III Plus does not know: their
// variables are made with the others, or they would end with the procedure
// that first sets them, and _BLNK takes their blank values from the record
// past the last. A name of 11 characters is the 10 that Harbour reads.
TEST(HarbourDialect, FieldsOfOtherTypesAndLongNames) {
  FieldTable fields = make_fields({{"CODE", 'C', 6, 0},
                                   {"STAMP", 'T', 8, 0},
                                   {"ELEVENCHARS", 'N', 5, 0},
                                   {"NOTES", 'M', 10, 0}});
  std::vector<std::string> declared;
  for (const std::string& line :
       lines_of(generated("SHOP", fields, 1, write_declarations_section, kHarbour)))
    if (line.rfind("\tSHOP_", 0) == 0) declared.push_back(line);
  EXPECT_EQ(declared, (std::vector<std::string>{
                          "\tSHOP_AFLAG = .F.\t&&\tAdd Flag",
                          "\tSHOP_DFLAG = .F.\t&&\tDelete Flag",
                          "\tSHOP_1 = SPACE(0)\t&&\tVariable for Field 1  CODE",
                          "\tSHOP_2 = NIL\t&&\tVariable for Field 2  STAMP",
                          "\tSHOP_3 = 00000\t&&\tVariable for Field 3  ELEVENCHAR",
                          "\tSHOP_4 = SPACE(0)\t&&\tVariable for Field 4  NOTES",
                      }));
  EXPECT_EQ(generated("SHOP", fields, 1, write_blank_procedure, kHarbour),
            SECTION_SEPARATOR
            "\nPROCEDURE SHOP_BLNK\t\t&& Blanks to Variables\n"
            "\n\tBLNK_REC = RECNO()\t&& Fields of other types: their blank"
            "\n\tGO LASTREC() + 1\t&& values from the record past the last"
            "\n\tSHOP_1       =   SPACE(6 )\t&& Character Field"
            "\n\tSHOP_2       =   SHOP->STAMP"
            "\n\tSHOP_3       =   0\t\t&& Numeric Field"
            "\n*\tSHOP_4        \t\t\t&& Memo Field are NOT Assigned"
            "\n\tGO BLNK_REC");
  EXPECT_EQ(generated("SHOP", fields, 1, write_vout_procedure, kHarbour),
            SECTION_SEPARATOR
            "\nPROCEDURE SHOP_VOUT\t\t&& Variables OUT to dbf"
            "\nPARAMETER NEW_RECORD\t\t&&\t.T.: every field written, else those changed"
            "\n*\t\t\t\tMemo Fields are Not effected\n"
            "\n\tIF NEW_RECORD == .T. .OR. .NOT. (SHOP_1 == SHOP->CODE)"
            "\n\t\tREPLACE SHOP->CODE        WITH SHOP_1"
            "\n\tENDIF"
            "\n\tIF NEW_RECORD == .T. .OR. .NOT. (SHOP_2 == SHOP->STAMP)"
            "\n\t\tREPLACE SHOP->STAMP       WITH SHOP_2"
            "\n\tENDIF"
            "\n\tIF NEW_RECORD == .T. .OR. .NOT. (SHOP_3 == SHOP->ELEVENCHAR)"
            "\n\t\tREPLACE SHOP->ELEVENCHAR  WITH SHOP_3"
            "\n\tENDIF");
  // The dBASE III Plus program as before: no variable of its own, no blank.
  EXPECT_EQ(generated("SHOP", fields, 1, write_blank_procedure),
            SECTION_SEPARATOR
            "\nPROCEDURE SHOP_BLNK\t\t&& Blanks to Variables\n"
            "\n\tSHOP_1       =   SPACE(6 )\t&& Character Field"
            "\n\tSHOP_3       =   0.\t\t&& Numeric Field"
            "\n*\tSHOP_4        \t\t\t&& Memo Field are NOT Assigned");
}

}  // namespace
}  // namespace talvenor
