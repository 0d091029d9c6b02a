/*
 * Checks the block of dBASE routines that serve any database: moving through records, prompts, DOS
 * commands, reports and labels. The expected block is one literal, and the first test wants it
 * unchanged for databases that differ in name, fields and index field. The second gives fields the
 * names of the routines' own variables and derives its expected text from the same literal by
 * whole-word replacement. An edit to the literal therefore changes what both tests expect.
 */
#include "generator/generic_sections.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::generated;
using testing::make_character_fields;
using testing::make_fields;


// The thirteen sections as the program file shows them, line by line.
const char* const kGenericProcedures =
    SECTION_SEPARATOR
    "\n*"
    "\n*\t\tThe  Following  Routines are  Generic"
    "\n*\t\tAnd common to Multi-database programs"
    "\n*"
    SECTION_SEPARATOR
    "\nPROCEDURE TOP\t\t&& Top of File"
    "\n"
    "\n\t@ 23,00 CLEAR"
    "\n\t@ 23,35 SAY \"SEARCHING\""
    "\n\tGOTO TOP"
    SECTION_SEPARATOR
    "\nPROCEDURE NEXT\t\t&& Next Record"
    "\n"
    "\n\tIF RECCOUNT() = 0"
    "\n\t\tDO PAUSE WITH \"DataBase is Empty\""
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n\t"
    "\n\t@ 23,00 CLEAR"
    "\n\t@ 23,35 SAY \"SEARCHING\""
    "\n\tIF EOF()"
    "\n\t\tSKIP -1"
    "\n\tENDIF"
    "\n\tSKIP"
    "\n\tIF EOF()"
    "\n\t\t@ 24,00 CLEAR"
    "\n\t\tDO PAUSE WITH \"Last Record  / Press Return\""
    "\n\t\t@ 24,00 CLEAR"
    "\n\t\tGOTO BOTTOM"
    "\n\tENDIF"
    SECTION_SEPARATOR
    "\nPROCEDURE BACK\t\t&& Prior Record"
    "\n"
    "\n\t@ 23,00 CLEAR"
    "\n\t@ 23,35 SAY \"SEARCHING\""
    "\n\tIF BOF()"
    "\n\t\t@ 24,00 CLEAR"
    "\n\t\tDO PAUSE WITH \"First Record  / Press Return\""
    "\n\t\t@ 24,00 CLEAR"
    "\n\t\tGOTO TOP"
    "\n\tELSE"
    "\n\t\tSKIP -1"
    "\n\tENDIF"
    SECTION_SEPARATOR
    "\nPROCEDURE LAST\t\t&& Last Record in File"
    "\n"
    "\n\t@ 23,00 CLEAR"
    "\n\t@ 23,35 SAY \"SEARCHING\""
    "\n\tGOTO BOTTOM"
    SECTION_SEPARATOR
    "\nPROCEDURE MENU_BAR\t\t\t&& Support Routine"
    "\nPARAMETER MENU_OPTION , MENU_SEL"
    "\n"
    "\n\t@ 23,00 CLEAR"
    "\n\tMENU_LOCAL = \" \""
    "\n\tDO WHILE .NOT. MENU_LOCAL$MENU_SEL"
    "\n\t\tMENU_LOCAL = \" \""
    "\n\t\t@ 23,01 SAY MENU_OPTION  GET MENU_LOCAL PICTURE \"!\""
    "\n\t\tREAD"
    "\n\tENDDO"
    "\n\tMENU_SEL = MENU_LOCAL"
    SECTION_SEPARATOR
    "\nPROCEDURE PAUSE\t\t&& Support Routine"
    "\nPARAMETER MESSAGE"
    "\n"
    "\n\tIF LEN(MESSAGE) = 0"
    "\n\t\t MESSAGE = \"Press Enter to Continue\""
    "\n\tENDIF"
    "\n\tSTR_DUMMY = LEN(MESSAGE)"
    "\n\tSTR_DUMMY = ((80 - (STR_DUMMY)) / 2)"
    "\n\t@ 24,00"
    "\n\t?? CHR(7)"
    "\n\t@ 24,00 CLEAR"
    "\n\t@ 23,79"
    "\n\tWAIT (SPACE(STR_DUMMY) + MESSAGE)"
    "\n\t@ 24,00 CLEAR"
    SECTION_SEPARATOR
    "\nPROCEDURE CONFIRM\t\t&& Support Routine"
    "\nPARAMETER CON_MESSAGE"
    "\n"
    "\n\tIF LEN(CON_MESSAGE) = 0"
    "\n\t\tCON_MESSAGE = \"Please Confirm \""
    "\n\tENDIF"
    "\n\tSTR_DUMMY = LEN(CON_MESSAGE)"
    "\n\tSTR_DUMMY = ((80 - (STR_DUMMY)) / 2)"
    "\n\t@ 24,00"
    "\n\t?? CHR(7)"
    "\n\t@ 24,00 CLEAR"
    "\n\t@ 24,STR_DUMMY SAY CON_MESSAGE GET OK PICTURE \"@L\""
    "\n\tREAD"
    SECTION_SEPARATOR
    "\nPROCEDURE SERVICE\t\t&& Dos Service"
    "\n"
    "\n\tOK = .T."
    "\n\tDO WHILE OK"
    "\n\t\tCLEAR"
    "\n\t\tM_COMMAND = SPACE(60)"
    "\n\t\t@ 0, 0 SAY \"Simple Dos Service    Type EXIT to return\""
    "\n\t\t@ 2,1 GET M_COMMAND"
    "\n\t\tREAD"
    "\n\t\tIF \"EXIT\"$(UPPER(M_COMMAND))"
    "\n\t\t\tOK = .F."
    "\n\t\tELSE"
    "\n\t\t\t! &M_COMMAND"
    "\n\t\tDO PAUSE WITH \"Press Return to Continue \""
    "\n\t\tENDIF"
    "\n\tENDDO"
    SECTION_SEPARATOR
    "\nPROCEDURE REPORTS\t\t&& Report Module"
    "\nPARAMETER REPORT_FRM"
    "\n"
    "\n\tIF .NOT. FILE (REPORT_FRM)"
    "\n\t\tDO PAUSE WITH \"REPORT FILE \" + REPORT_FRM + \" NOT FOUND\""
    "\n\tELSE"
    "\n\t\tSET CONSOLE OFF"
    "\n\t\tREPORT FORM &REPORT_FRM TO PRINT"
    "\n\t\tSET CONSOLE ON"
    "\n\tENDIF"
    SECTION_SEPARATOR
    "\nPROCEDURE LABELS\t\t&& Labels Module"
    "\nPARAMETER LABEL_LBL"
    "\n"
    "\n\tIF .NOT. FILE (LABEL_LBL)"
    "\n\t\tDO PAUSE WITH \"LABEL FILE \" + LABEL_LBL + \" NOT FOUND\""
    "\n\tELSE"
    "\n\t\tSET CONSOLE OFF"
    "\n\t\tLABEL FORM &LABEL_LBL SAMPLE TO PRINT"
    "\n\t\tSET CONSOLE ON"
    "\n\tENDIF"
    SECTION_SEPARATOR
    "\nPROCEDURE EXTN_NAME\t\t&& External Name"
    "\nPARAMETER UT_NAME"
    "\n"
    "\n\t@ 24,00 CLEAR"
    "\n\t@ 24,30 SAY \"FILE NAME => \" GET UT_NAME\tPICTURE \"!!!!!!!!!!!!\""
    "\n\tREAD"
    "\n\tIF \"\" = TRIM(UT_NAME)"
    "\n\t\tUT_NAME = \"NONAME\""
    "\n\tENDIF"
    "\n"
    SECTION_SEPARATOR
    "\nPROCEDURE SPARE\t\t&& SPARE "
    "\n*"
    "\n*"
    "\n*";

#undef SECTION_SEPARATOR

// The block depends on nothing of the database: neither its name nor its
// fields nor its index field.
TEST(GenericProcedures, AreTheSameTextForEveryDatabase) {
  struct Case {
    const char* database;
    FieldTable fields;
    int index_field;
  };
  // No field here is named like a variable of the routines; such a name would change the text, as
  // the last test shows. The tables range from twelve fields to fifty with the last one as index,
  // and to mixed types with a memo field first.
  const Case cases[] = {
      {"CUSTOMER", make_character_fields(12), 1},
      {"Q", make_character_fields(50), 50},
      {"INVENTORY",
       make_fields({{"NOTES", 'M', 10, 0},
                    {"PRICE", 'N', 8, 2},
                    {"DUE", 'D', 8, 0},
                    {"PAID", 'L', 1, 0},
                    {"CODE", 'C', 200, 0},
                    {"ODD", 'F', 4, 1}}),
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    EXPECT_EQ(generated(c.database, c.fields, c.index_field, write_generic_procedures),
              kGenericProcedures);
  }
}

// `text` with the word `name` (not a part of a longer name) as `written`.
std::string with_word(std::string text, const std::string& name, const std::string& written) {
  // The underscore counts as part of a name, so MESSAGE inside CON_MESSAGE is left alone. The cast
  // is needed because std::isalnum is undefined for negative char values.
  auto part_of_name = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  // The name must not be empty: an empty match inside a word would leave the position where it is,
  // and the loop would not end.
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
    const std::size_t end = at + name.size();
    // The test for position 0 comes first so that text[at - 1] is not read before the start. A
    // match at either end of the text counts as bounded on that side.
    if ((at == 0 || !part_of_name(text[at - 1])) && (end == text.size() || !part_of_name(text[end]))) {
      text.replace(at, name.size(), written);
      // The search goes on behind the inserted text, so a replacement that holds the name itself
      // is not replaced again.
      at += written.size();
    } else {
      at = end;
    }
  }
  return text;
}

// Beside fields of their names, the routines' variables take names that no
// field has; the rest of the text is the same.
TEST(GenericProcedures, NameTheirVariablesApartFromTheFields) {
  // OK and OK_1 are both taken, so the routines have to go on to OK_2. STR_DUMMY_1 would have 11
  // characters, so the name is cut to give STR_DUMM_1 with 10; MESSAGE_1 fits as it is. The index
  // is field 2, since field 1 is logical and can_be_index_field refuses that type.
  const FieldTable fields = make_fields(
      {{"OK", 'L', 1, 0}, {"OK_1", 'C', 3, 0}, {"MESSAGE", 'C', 10, 0}, {"STR_DUMMY", 'N', 4, 0}});
  std::string expected = kGenericProcedures;
  // The first pair spells out its type so that the list's type can be deduced; the other two
  // follow it. The order of the replacements does not matter, since no new name contains another
  // searched name as a whole word.
  for (const auto& [name, written] : {std::pair<std::string, std::string>{"OK", "OK_2"},
                                      {"MESSAGE", "MESSAGE_1"}, {"STR_DUMMY", "STR_DUMM_1"}})
    expected = with_word(expected, name, written);
  // Variables that no field is named after, such as CON_MESSAGE and M_COMMAND, have to keep their
  // names.
  EXPECT_EQ(generated("SHOP", fields, 2, write_generic_procedures), expected);
}

}  // namespace
}  // namespace talvenor
