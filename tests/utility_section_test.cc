/*
 * Compares the generated dBASE utility procedure with its expected source text. The first test
 * checks the whole procedure: a fixed head and tail enclose a list of field names that varies with
 * the table, so each case needs to spell out just that list. The second cuts single menu cases out
 * of the text and checks them for several database names and field tables. Both tests share the
 * import macros, so the expected import text is written once and a change to it reaches both.
 */
#include "generator/utility_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::generated;
using testing::make_fields;

// The import cases look for the file first: a name that is not there would
// stop the program. ".TXT" is what APPEND FROM adds to a name without one.
#define IMPORT_CASE(letter, confirm, format)                             \
  "\n\t\tCASE MENU_SEL = \"" letter "\"\n"                               \
  "\n\t\t\tDO EXTN_NAME WITH UT_NAME"                                    \
  "\n\t\t\tDO CONFIRM WITH \"" confirm "\" + UT_NAME"                    \
  "\n\t\t\tIF OK"                                                        \
  "\n\t\t\t\tIF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + \".TXT\")" \
  "\n\t\t\t\t\tAPPEND FROM &UT_NAME " format                             \
  "\n\t\t\t\tELSE"                                                       \
  "\n\t\t\t\t\tDO PAUSE WITH \"FILE \" + TRIM(UT_NAME) + \" NOT FOUND\"" \
  "\n\t\t\t\tENDIF"                                                      \
  "\n\t\t\tENDIF"                                                        \
  "\n"
// The arguments must be string literals, because the macro relies on the compiler joining adjacent
// literals. The result is one literal that fits both inside the head below and alone as an
// expected value.
#define IMPORT_DELIMITED IMPORT_CASE("I", "CONFIRM TO APPEND FROM ", "DELIMITED")
#define IMPORT_SDF IMPORT_CASE("S", "CONFIRM SDF APPEND FROM ", "SDF")

// CUST_UTIL of the database CUSTOMER, up to the word-processor field list...
const char kUtilityHead[] =
    "\n\n\t*******************************************************\n"
    "\nPROCEDURE CUST_UTIL\t\t&& Utility routines\n"
    "\n\tUT_NAME = SPACE(13)"
    "\n\tMENU_OPTION = \"| MainMenu | Dos | Import | Export | SDFin \""
    "\n\tMENU_OPTION = MENU_OPTION + \"| Outsdf | Word | Report | Label |\""
    "\n\tMENU_SEL = \"MDIESOWRL\"\n"
    "\n\tDO MENU_BAR WITH MENU_OPTION , MENU_SEL\n"
    "\n\tDO CASE\n"
    "\n\t\tCASE MENU_SEL = \"M\""
    "\n\t\t\t* Do Nothing Exit"
    "\n"
    "\n\t\tCASE MENU_SEL = \"D\"\n"
    "\n\t\t\tDo SERVICE"
    "\n\t\t\tDO CUST_SCRN"
    "\n"
    IMPORT_DELIMITED
    "\n\t\tCASE MENU_SEL = \"E\"\n"
    "\n\t\t\tDO EXTN_NAME WITH UT_NAME"
    "\n\t\t\tDO CONFIRM WITH \"CONFIRM TO EXPORT TO \" + UT_NAME"
    "\n\t\t\tIF OK"
    "\n\t\t\t\tCOPY TO &UT_NAME DELIMITED"
    "\n\t\t\t\tGO TOP"
    "\n\t\t\tENDIF"
    "\n"
    IMPORT_SDF
    "\n\t\tCASE MENU_SEL = \"O\"\n"
    "\n\t\t\tDO EXTN_NAME WITH UT_NAME"
    "\n\t\t\tDO CONFIRM WITH \"CONFIRM SDF EXPORT TO \" + UT_NAME"
    "\n\t\t\tIF OK"
    "\n\t\t\t\tCOPY TO &UT_NAME SDF"
    "\n\t\t\t\tGO TOP"
    "\n\t\t\tENDIF"
    "\n"
    "\n\t\tCASE MENU_SEL = \"W\"\n"
    "\n\t\t\tUT_NAME = SPACE(8)"
    "\n\t\t\tDO EXTN_NAME WITH UT_NAME"
    "\n\t\t\tDO CONFIRM WITH \"CONFIRM WORD EXPORT TO \" + UT_NAME"
    "\n\t\t\tIF OK"
    "\n\t\t\t\tUT_NAME = TRIM(UT_NAME) + IIF(LOWER(TRIM(UT_NAME)) == TRIM(UT_NAME), \".txt\", \".TXT\")"
    "\n\t\t\t\tCOPY TO &UT_NAME DELIMITED"
    "\n\t\t\t\tUT_NAME = LEFT(UT_NAME, LEN(UT_NAME) - 3) + IIF(RIGHT(UT_NAME, 3) == \"txt\", \"dat\", \"DAT\")"
    "\n\t\t\t\tSET ALTERNATE TO &UT_NAME"
    "\n\t\t\t\tSET CONSOLE OFF"
    "\n\t\t\t\tSET ALTERNATE ON";

// ...and after it. The report and label forms are named after the whole
// database name, while the procedure is named after the prefix.
const char kUtilityTail[] =
    "\n\t\t\t\t?? CHR(13) + CHR(10)\t&&\tThe line's end, before the file's"
    "\n\t\t\t\tSET ALTERNATE OFF"
    "\n\t\t\t\tCLOSE ALTERNATE"
    "\n\t\t\t\tSET CONSOLE ON"
    "\n\t\t\t\tGO TOP"
    "\n\t\t\tENDIF"
    "\n"
    "\n\t\tCASE MENU_SEL = \"R\""
    "\n\t\t\tDO REPORTS WITH \"CUSTOMER.FRM\"\t&& Report.Frm"
    "\n\t\t\tGO TOP"
    "\n"
    "\n\t\tCASE MENU_SEL = \"L\""
    "\n\t\t\tDO LABELS  WITH \"CUSTOMER.LBL\"\t&& Label.Lbl"
    "\n\t\t\tGO TOP"
    "\n"
    "\n\tENDCASE"
    "\n\tMENU_SEL = \" \""
    "\n\tRETURN"
    "\n";

// One table and the lines it must add between head and tail. The text in what labels a failure in
// the trace.
struct FieldListCase {
  const char* what;
  FieldTable fields;
  // Counts from 1: in the last case below, 2 picks CODE, the second field, with memos counted too.
  int index_field;
  const char* list;  // the field-name lines of the word-processor export
};

// Each name is padded to 12 characters inside the quotes, and each but the last listed one is
// followed by a comma. The comma therefore depends on whether a field that is not a memo still
// follows, not on the position in the table: in the second case BALANCE gets none although NOTES
// comes after it. Type and length leave no trace in the lines, so even the letter X is listed like
// the others.
TEST(UtilityProcedure, WordProcessorListNamesEveryFieldButMemos) {
  const std::vector<FieldListCase> cases = {
      {"memo between two character fields",
       make_fields({{"NAME", 'C', 30, 0}, {"NOTES", 'M', 10, 0}, {"CITY", 'C', 20, 0}}),
       1,
       "\n\t\t\t\t\t?? TRIM(\"NAME        \") + \",\""
       "\n\t\t\t\t\t?? TRIM(\"CITY        \")"},
      {"last field a memo; every other letter listed alike",
       make_fields({{"CUSTNUMBER", 'C', 6, 0},
                    {"SINCE", 'D', 8, 0},
                    {"ACTIVE", 'L', 1, 0},
                    {"PHOTO", 'X', 10, 0},
                    {"BALANCE", 'N', 200, 2},
                    {"NOTES", 'M', 10, 0}}),
       1,
       "\n\t\t\t\t\t?? TRIM(\"CUSTNUMBER  \") + \",\""
       "\n\t\t\t\t\t?? TRIM(\"SINCE       \") + \",\""
       "\n\t\t\t\t\t?? TRIM(\"ACTIVE      \") + \",\""
       "\n\t\t\t\t\t?? TRIM(\"PHOTO       \") + \",\""
       "\n\t\t\t\t\t?? TRIM(\"BALANCE     \")"},
      {"one field", make_fields({{"CODE", 'C', 6, 0}}), 1,
       "\n\t\t\t\t\t?? TRIM(\"CODE        \")"},
      {"index field the only one among memos",
       make_fields({{"NOTES", 'M', 10, 0},
                    {"CODE", 'C', 6, 0},
                    {"REMARKS", 'M', 10, 0},
                    {"HISTORY", 'M', 10, 0}}),
       2,
       "\n\t\t\t\t\t?? TRIM(\"CODE        \")"},
  };
  for (const FieldListCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Comparing the whole procedure also proves that the field table changes nothing outside the
    // list. The database name is the same throughout because the head and tail have CUST and
    // CUSTOMER written into them.
    EXPECT_EQ(generated("CUSTOMER", c.fields, c.index_field, write_utility_procedure),
              std::string(kUtilityHead) + c.list + kUtilityTail);
  }
}

// The lines of `text` from its "CASE MENU_SEL = <letter>" line up to the
// next CASE or the ENDCASE; empty when there is no such case.
std::string menu_case(const std::string& text, char letter) {
  // The leading line break and two tabs tie the match to the start of a line at the menu's own
  // depth, so the letter is not found in other text.
  const std::string start = std::string("\n\t\tCASE MENU_SEL = \"") + letter + "\"";
  const std::size_t from = text.find(start);
  if (from == std::string::npos) return {};
  // The search starts behind the matched line, or it would find that same CASE again and return an
  // empty string.
  std::size_t to = text.find("\n\t\tCASE ", from + start.size());
  // The last case, L, has no CASE after it and ends at ENDCASE instead.
  if (to == std::string::npos) to = text.find("\n\tENDCASE", from);
  // The line break that opens the next CASE is left out, while the one closing this case's last
  // line stays. That is why the expected blocks end in a single line break.
  return text.substr(from, to - from);
}

// Both imports, delimited and SDF, test for the file before APPEND FROM, whatever
// the database; the export cases beside them do not change.
TEST(UtilityProcedure, ImportsLookForTheFileFirst) {
  // The names run from 1 to 11 characters and the memo field stands last, is absent or comes
  // first. None of this may show in the blocks compared below, which contain neither the database
  // name nor a field name.
  struct Case {
    const char* database;
    FieldTable fields;
  };
  const Case cases[] = {
      {"CUSTOMER", make_fields({{"NAME", 'C', 30, 0}, {"NOTES", 'M', 10, 0}})},
      {"A", make_fields({{"CODE", 'C', 6, 0}})},
      {"ABCDEFGHIJK", make_fields({{"NOTES", 'M', 10, 0}, {"CODE", 'C', 6, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    // Generated once for each case; the three blocks below are then cut from the same text.
    const std::string text = generated(c.database, c.fields, 1, write_utility_procedure);
    // The two imports differ in letter, confirmation text and the closing word, DELIMITED or SDF.
    // A missing case would give an empty string and fail here.
    EXPECT_EQ(menu_case(text, 'I'), IMPORT_DELIMITED);
    EXPECT_EQ(menu_case(text, 'S'), IMPORT_SDF);
    // The export goes straight from the confirmation to COPY TO, with no FILE() test, as it writes
    // the named file instead of reading it.
    EXPECT_EQ(menu_case(text, 'E'),
              "\n\t\tCASE MENU_SEL = \"E\"\n"
              "\n\t\t\tDO EXTN_NAME WITH UT_NAME"
              "\n\t\t\tDO CONFIRM WITH \"CONFIRM TO EXPORT TO \" + UT_NAME"
              "\n\t\t\tIF OK"
              "\n\t\t\t\tCOPY TO &UT_NAME DELIMITED"
              "\n\t\t\t\tGO TOP"
              "\n\t\t\tENDIF"
              "\n");
  }
}

#undef IMPORT_SDF
#undef IMPORT_DELIMITED
#undef IMPORT_CASE

}  // namespace
}  // namespace talvenor
