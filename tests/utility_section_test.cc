#include "generator/utility_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::generated;
using testing::make_fields;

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
    "\n\t\tCASE MENU_SEL = \"I\"\n"
    "\n\t\t\tDO EXTN_NAME WITH UT_NAME"
    "\n\t\t\tDO CONFIRM WITH \"CONFIRM TO APPEND FROM \" + UT_NAME"
    "\n\t\t\tIF OK"
    "\n\t\t\t\tAPPEND FROM &UT_NAME DELIMITED"
    "\n\t\t\tENDIF"
    "\n"
    "\n\t\tCASE MENU_SEL = \"E\"\n"
    "\n\t\t\tDO EXTN_NAME WITH UT_NAME"
    "\n\t\t\tDO CONFIRM WITH \"CONFIRM TO EXPORT TO \" + UT_NAME"
    "\n\t\t\tIF OK"
    "\n\t\t\t\tCOPY TO &UT_NAME DELIMITED"
    "\n\t\t\t\tGO TOP"
    "\n\t\t\tENDIF"
    "\n"
    "\n\t\tCASE MENU_SEL = \"S\"\n"
    "\n\t\t\tDO EXTN_NAME WITH UT_NAME"
    "\n\t\t\tDO CONFIRM WITH \"CONFIRM SDF APPEND FROM \" + UT_NAME"
    "\n\t\t\tIF OK"
    "\n\t\t\t\tAPPEND FROM &UT_NAME SDF"
    "\n\t\t\tENDIF"
    "\n"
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
    "\n\t\t\tCOPY TO &UT_NAME DELIMITED"
    "\n\t\t\tUT_NAME = TRIM(UT_NAME) + \".DAT\""
    "\n\t\t\tSET ALTERNATE TO &UT_NAME"
    "\n\t\t\tSET CONSOLE OFF"
    "\n\t\t\tSET ALTERNATE ON";

// ...and after it. The report and label forms are named after the whole
// database name, while the procedure is named after the prefix.
const char kUtilityTail[] =
    "\n\t\t\tSET ALTERNATE OFF"
    "\n\t\t\tCLOSE ALTERNATE"
    "\n\t\t\tSET CONSOLE ON"
    "\n\t\t\tGO TOP"
    "\n"
    "\n\t\tCASE MENU_SEL = \"R\""
    "\n\t\t\tDO REPORTS WITH \"CUSTOMER.FRM\"\t&& Report.Frm"
    "\n"
    "\n\t\tCASE MENU_SEL = \"L\""
    "\n\t\t\tDO LABELS  WITH \"CUSTOMER.LBL\"\t&& Label.Lbl"
    "\n"
    "\n\tENDCASE"
    "\n\tMENU_SEL = \" \""
    "\n\tRETURN"
    "\n";

struct FieldListCase {
  const char* what;
  FieldTable fields;
  int index_field;
  const char* list;  // the field-name lines of the word-processor export
};

TEST(UtilityProcedure, WordProcessorListNamesEveryFieldButMemos) {
  const std::vector<FieldListCase> cases = {
      {"memo between two character fields",
       make_fields({{"NAME", 'C', 30, 0}, {"NOTES", 'M', 10, 0}, {"CITY", 'C', 20, 0}}),
       1,
       "\n\t\t\t\t?? TRIM(\"NAME        \") + \",\""
       "\n\t\t\t\t?? TRIM(\"CITY        \")"},
      {"last field a memo; every other letter listed alike",
       make_fields({{"CUSTNUMBER", 'C', 6, 0},
                    {"SINCE", 'D', 8, 0},
                    {"ACTIVE", 'L', 1, 0},
                    {"PHOTO", 'X', 10, 0},
                    {"BALANCE", 'N', 200, 2},
                    {"NOTES", 'M', 10, 0}}),
       1,
       "\n\t\t\t\t?? TRIM(\"CUSTNUMBER  \") + \",\""
       "\n\t\t\t\t?? TRIM(\"SINCE       \") + \",\""
       "\n\t\t\t\t?? TRIM(\"ACTIVE      \") + \",\""
       "\n\t\t\t\t?? TRIM(\"PHOTO       \") + \",\""
       "\n\t\t\t\t?? TRIM(\"BALANCE     \")"},
      {"one field", make_fields({{"CODE", 'C', 6, 0}}), 1,
       "\n\t\t\t\t?? TRIM(\"CODE        \")"},
      {"index field the only one among memos",
       make_fields({{"NOTES", 'M', 10, 0},
                    {"CODE", 'C', 6, 0},
                    {"REMARKS", 'M', 10, 0},
                    {"HISTORY", 'M', 10, 0}}),
       2,
       "\n\t\t\t\t?? TRIM(\"CODE        \")"},
  };
  for (const FieldListCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(generated("CUSTOMER", c.fields, c.index_field, write_utility_procedure),
              std::string(kUtilityHead) + c.list + kUtilityTail);
  }
}

}  // namespace
}  // namespace talvenor
