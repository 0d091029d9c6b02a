// Sections 8 to 12 of the program file: _SCRN, _ADD, _EDIT, _DEL and _SEEK.

#include "generator/record_sections.h"

#include <gtest/gtest.h>

#include <string>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::generated;
using testing::make_character_fields;
using testing::make_fields;

// Two line feeds, a tab, 55 asterisks and a line feed.

// The screen shell of CUSTOMER down to its first label: the title carries the
// whole name, the procedure name only the prefix.
#define SCRN_HEAD                                  \
  SECTION_SEPARATOR                                              \
  "\nPROCEDURE CUST_SCRN\t\t&& Screen Shell\n"     \
  "\n\tCLEAR"                                      \
  "\n\t@ 01,00 TO 22,79 DOUBLE"                    \
  "\n\t@ 00,05 SAY \"<** CUSTOMER **>\""

// Labels of the fields F1, F2, ... of make_character_fields.
#define LABELS_1_TO_20                    \
  "\n\t@  2, 1 SAY \"F1          :\""  \
  "\n\t@  3, 1 SAY \"F2          :\""  \
  "\n\t@  4, 1 SAY \"F3          :\""  \
  "\n\t@  5, 1 SAY \"F4          :\""  \
  "\n\t@  6, 1 SAY \"F5          :\""  \
  "\n\t@  7, 1 SAY \"F6          :\""  \
  "\n\t@  8, 1 SAY \"F7          :\""  \
  "\n\t@  9, 1 SAY \"F8          :\""  \
  "\n\t@ 10, 1 SAY \"F9          :\""  \
  "\n\t@ 11, 1 SAY \"F10         :\""  \
  "\n\t@ 12, 1 SAY \"F11         :\""  \
  "\n\t@ 13, 1 SAY \"F12         :\""  \
  "\n\t@ 14, 1 SAY \"F13         :\""  \
  "\n\t@ 15, 1 SAY \"F14         :\""  \
  "\n\t@ 16, 1 SAY \"F15         :\""  \
  "\n\t@ 17, 1 SAY \"F16         :\""  \
  "\n\t@ 18, 1 SAY \"F17         :\""  \
  "\n\t@ 19, 1 SAY \"F18         :\""  \
  "\n\t@ 20, 1 SAY \"F19         :\""  \
  "\n\t@ 21, 1 SAY \"F20         :\""
// Labels fill rows 2 to 21 of column 1, then go back to row 2 at column 40. Field 20 stands on row
// 20 + 1 = 21, the last row, so field 21 opens the second column. It has a macro of its own
// because the 21-field case ends here.
#define LABEL_21 "\n\t@  2,40 SAY \"F21         :\""
// In this column the row is the field number less 19: field 22 on row 3, field 40 on row 21. That
// last row completes a page of 2 x 20 labels.
#define LABELS_22_TO_40 \
  "\n\t@  3,40 SAY \"F22         :\""  \
  "\n\t@  4,40 SAY \"F23         :\""  \
  "\n\t@  5,40 SAY \"F24         :\""  \
  "\n\t@  6,40 SAY \"F25         :\""  \
  "\n\t@  7,40 SAY \"F26         :\""  \
  "\n\t@  8,40 SAY \"F27         :\""  \
  "\n\t@  9,40 SAY \"F28         :\""  \
  "\n\t@ 10,40 SAY \"F29         :\""  \
  "\n\t@ 11,40 SAY \"F30         :\""  \
  "\n\t@ 12,40 SAY \"F31         :\""  \
  "\n\t@ 13,40 SAY \"F32         :\""  \
  "\n\t@ 14,40 SAY \"F33         :\""  \
  "\n\t@ 15,40 SAY \"F34         :\""  \
  "\n\t@ 16,40 SAY \"F35         :\""  \
  "\n\t@ 17,40 SAY \"F36         :\""  \
  "\n\t@ 18,40 SAY \"F37         :\""  \
  "\n\t@ 19,40 SAY \"F38         :\""  \
  "\n\t@ 20,40 SAY \"F39         :\""  \
  "\n\t@ 21,40 SAY \"F40         :\""
// The rows start again at the field number less 39, so field 41 takes the place of field 1. Two
// labels may share a place because the two pages stand in different branches of the IF.
#define LABELS_41_TO_45 \
  "\n\t@  2, 1 SAY \"F41         :\""  \
  "\n\t@  3, 1 SAY \"F42         :\""  \
  "\n\t@  4, 1 SAY \"F43         :\""  \
  "\n\t@  5, 1 SAY \"F44         :\""  \
  "\n\t@  6, 1 SAY \"F45         :\""

// Lines inside a page's branch of the IF: one tab further in.
std::string one_tab_in(std::string lines) {
  // The search resumes at `at + 2`, past the line feed just handled and the tab put after it;
  // resuming at `at` would find the same line feed for ever. "\n\t@" becomes "\n\t\t@". A blank
  // line gets its tab too, and text before the first line feed is left alone.
  for (std::size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at + 2))
    lines.insert(at + 1, "\t");
  // The parameter is a copy, so the label macros can be passed as literals and the edited copy
  // handed back.
  return lines;
}

// The field counts sit on the edges of the layout: 20 and 21 for the column change, 40 and 45 for
// the page change. The names of 1, 4 and 10 characters check that a label is padded to 12 places
// before its colon, which keeps the colons in line.
TEST(RecordSections, ScreenProcedureLabelsEveryFieldOnTheForm) {
  struct Case {
    const char* what;
    FieldTable fields;
    std::string expected;
  };
  // Macros and literals side by side are joined by the compiler. The two-page case needs + because
  // one_tab_in returns a std::string. Its prompt works out the other page as 3 - CUST_PAGE, which
  // gives 2 on page 1 and 1 on page 2, and it stands before the IF so that both pages show it.
  const Case cases[] = {
      {"one field", make_fields({{"NAME", 'C', 20, 0}}),
       SCRN_HEAD "\n\t@  2, 1 SAY \"NAME        :\""},
      // Names of 10 and 1 characters; a memo field keeps its row.
      {"long and short names, memo in the middle",
       make_fields({{"SHIPPED_TO", 'C', 30, 0},
                    {"X", 'N', 3, 0},
                    {"NOTES", 'M', 10, 0},
                    {"Y", 'L', 1, 0}}),
       SCRN_HEAD
       "\n\t@  2, 1 SAY \"SHIPPED_TO  :\""
       "\n\t@  3, 1 SAY \"X           :\""
       "\n\t@  4, 1 SAY \"NOTES       :\""
       "\n\t@  5, 1 SAY \"Y           :\""},
      {"20 fields fill the first column", make_character_fields(20),
       SCRN_HEAD LABELS_1_TO_20},
      {"21st field opens the second column", make_character_fields(21),
       SCRN_HEAD LABELS_1_TO_20 LABEL_21},
      {"40 fields, one page", make_character_fields(40),
       SCRN_HEAD LABELS_1_TO_20 LABEL_21 LABELS_22_TO_40},
      // Fields 41 to 45 on the second page, in the places of 1 to 5.
      {"45 fields, two pages", make_character_fields(45),
       SCRN_HEAD
       "\n\t@ 22,03 SAY \" Page \" + STR(CUST_PAGE, 1) + \" of 2 : P for Page \" + STR(3 - CUST_PAGE, 1) + \" \""
       "\n\tIF CUST_PAGE = 1\t\t&&\tThe form's first page: fields 1 to 40" +
           one_tab_in(LABELS_1_TO_20 LABEL_21 LABELS_22_TO_40) +
           "\n\tELSE\t\t\t&&\tIts second page: fields 41 to 45" + one_tab_in(LABELS_41_TO_45) +
           "\n\tENDIF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole text is compared, so tabs, blank lines and the absence of a final line feed all
    // count. Lines here begin with their line feed rather than end with it.
    EXPECT_EQ(generated("CUSTOMER", c.fields, 1, write_screen_procedure), c.expected);
  }
}

// These texts pin the order of the steps. _ADD asks for confirmation before APPEND BLANK, so a
// refusal leaves no empty record behind. _EDIT and _DEL turn away a missing or deleted record
// first, then take the lock before they go on. In _ADD and _EDIT the Esc test follows the READ
// directly, before anything is saved.
TEST(RecordSections, AddEditAndDeleteProcedures) {
  struct Case {
    const char* what;
    void (*write)(const GeneratorContext&);
    std::string expected;
  };
  // READKEY() gives 12 for Esc and adds 256 when data was changed, hence the second value 268.
  // _DEL sets OK to .F. before it asks, so a value left from an earlier question cannot delete a
  // record.
  const Case cases[] = {
      {"add", write_add_procedure,
       SECTION_SEPARATOR
       "\nPROCEDURE CUST_ADD\t\t&& Add New Record\n"
       "\n\tDO CUST_BLNK"
       "\n\tDO CUST_GET"
       "\n\tREAD"
       "\n\tIF READKEY() = 12 .OR. READKEY() = 268\t&&\tEsc: the form left, nothing saved"
       "\n\t\tDO PAUSE WITH \"Nothing was saved\""
       "\n\t\tRETURN"
       "\n\tENDIF"
       "\n\tDO CONFIRM WITH \"Confirm to Save New Record \""
       "\n\tIF OK"
       "\n\t\tAPPEND BLANK"
       "\n*\t\tRequest Locking on this Record"
       "\n\t\tIF .NOT. LOCK()"
       "\n\t\t\tDO PAUSE WITH \"Appended Record is Locked\""
       "\n\t\tELSE"
       "\n\t\t\tDO CUST_VOUT"
       "\n\t\tENDIF"
       "\n\tENDIF"},
      {"edit", write_edit_procedure,
       SECTION_SEPARATOR
       "\nPROCEDURE CUST_EDIT\t\t&& Edit Record\n"
       "\n\tIF EOF() .OR. DELETED()"
       "\n\t\tDO PAUSE WITH \"No Record to Edit\""
       "\n\t\tRETURN"
       "\n\tENDIF"
       "\n"
       "\n*\tRequest Locking on this Record"
       "\n\tIF .NOT. LOCK()"
       "\n\t\tDO PAUSE WITH \"Record is Locked by Other User\""
       "\n\t\tRETURN"
       "\n\tENDIF"
       "\n"
       "\n\tDO CUST_VIN"
       "\n\tDO CUST_GET"
       "\n\tREAD"
       "\n\tIF READKEY() = 12 .OR. READKEY() = 268\t&&\tEsc: the form left, nothing saved"
       "\n\t\tDO PAUSE WITH \"Nothing was saved\""
       "\n\t\tRETURN"
       "\n\tENDIF"
       "\n\tDO CONFIRM WITH \"Confirm to Save Changes \""
       "\n\tIF OK"
       "\n\t\tDO CUST_VOUT"
       "\n\tENDIF"},
      {"delete", write_delete_procedure,
       SECTION_SEPARATOR
       "\nPROCEDURE CUST_DEL\t\t&& Delete Record\n"
       "\n"
       "\n\tIF EOF() .OR. DELETED()"
       "\n\t\tDO PAUSE WITH \"No Record to Delete\""
       "\n\t\tRETURN"
       "\n\tENDIF"
       "\n"
       "\n*\tRequest Locking on this Record"
       "\n\tIF .NOT. LOCK()"
       "\n\t\tDO PAUSE WITH \"Record is Locked by Other User\""
       "\n\t\tRETURN"
       "\n\tENDIF"
       "\n"
       "\n\tOK = .F.\t\t&&\tDelete only on a typed Y"
       "\n\tDO CONFIRM WITH \"CONFIRM TO DELETE RECORD \""
       "\n\tIF OK"
       "\n\t\tDELETE"
       "\n\t\tCUST_DFLAG = .T.\t&&\tDelete Flag"
       "\n\t\tDO BACK"
       "\n\tENDIF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The single character field keeps the memo lines out of _ADD; the test after this one covers
    // them.
    EXPECT_EQ(generated("CUSTOMER", make_fields({{"NAME", 'C', 20, 0}}), 1, c.write),
              c.expected);
  }
}

// With memo fields, _ADD raises the add flag after blanking the variables and
// lowers it after the READ, so the memo fields are not offered until the
// record is saved. Without memo fields (a general field is none) it has no
// flag lines; _EDIT is the same either way.
#define ADD_HEAD                                \
  SECTION_SEPARATOR                             \
  "\nPROCEDURE CUST_ADD\t\t&& Add New Record\n" \
  "\n\tDO CUST_BLNK"
// Kept apart from the head and the tail so that the flag lines can be put on either side of it.
#define ADD_READ    \
  "\n\tDO CUST_GET" \
  "\n\tREAD"
// The tail begins with the Esc test, which can RETURN. The line that lowers the flag has to come
// before it, or leaving the form with Esc would keep the flag raised.
#define ADD_TAIL                                        \
  "\n\tIF READKEY() = 12 .OR. READKEY() = 268\t&&\tEsc: the form left, nothing saved" \
  "\n\t\tDO PAUSE WITH \"Nothing was saved\""          \
  "\n\t\tRETURN"                                        \
  "\n\tENDIF"                                           \
  "\n\tDO CONFIRM WITH \"Confirm to Save New Record \"" \
  "\n\tIF OK"                                           \
  "\n\t\tAPPEND BLANK"                                  \
  "\n*\t\tRequest Locking on this Record"               \
  "\n\t\tIF .NOT. LOCK()"                               \
  "\n\t\t\tDO PAUSE WITH \"Appended Record is Locked\"" \
  "\n\t\tELSE"                                          \
  "\n\t\t\tDO CUST_VOUT"                                \
  "\n\t\tENDIF"                                         \
  "\n\tENDIF"

TEST(RecordSections, AddProcedureRaisesTheAddFlagOnlyWithMemoFields) {
  struct Case {
    const char* what;
    FieldTable fields;
    std::string expected;
  };
  // The flag depends on whether there is a memo field, not on how many or where: two memo fields
  // still give one line that raises it and one that lowers it.
  const Case cases[] = {
      {"no memo field",
       make_fields({{"NAME", 'C', 20, 0}, {"RATE", 'F', 6, 2}, {"SINCE", 'D', 8, 0}}),
       ADD_HEAD ADD_READ ADD_TAIL},
      {"a general field, not a memo field",
       make_fields({{"NAME", 'C', 20, 0}, {"PHOTO", 'G', 10, 0}}),
       ADD_HEAD ADD_READ ADD_TAIL},
      {"one memo field, the only field", make_fields({{"NOTES", 'M', 10, 0}}),
       ADD_HEAD
       "\n\tCUST_AFLAG = .T.\t&&\tMemo Fields wait for Edit"
       ADD_READ
       "\n\tCUST_AFLAG = .F."
       ADD_TAIL},
      {"two memo fields among others",
       make_fields({{"NOTES", 'M', 10, 0}, {"NAME", 'C', 20, 0}, {"HISTORY", 'M', 10, 0}}),
       ADD_HEAD
       "\n\tCUST_AFLAG = .T.\t&&\tMemo Fields wait for Edit"
       ADD_READ
       "\n\tCUST_AFLAG = .F."
       ADD_TAIL},
  };
  // The text of _EDIT for this same table is spelled out in the test above, so here it can serve
  // as the reference for the other tables.
  const std::string edit_without_memo =
      generated("CUSTOMER", make_fields({{"NAME", 'C', 20, 0}}), 1, write_edit_procedure);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(generated("CUSTOMER", c.fields, 1, write_add_procedure), c.expected);
    EXPECT_EQ(generated("CUSTOMER", c.fields, 1, write_edit_procedure), edit_without_memo);
  }
}

// The heading has no line break of its own; the key GET stands at the value
// position of the index field and is the only line written for any field.
#define SEEK_HEAD                                      \
  SECTION_SEPARATOR                                                  \
  "\nPROCEDURE CUST_SEEK\t\t&& Index Find Routine"     \
  "\n\tDO CUST_BLNK"                                   \
  "\n\tDO CUST_GET\t\t&&See Next Line"                 \
  "\n\tCLEAR GETS\t\t&&Display Blank Fields"
// The record number is saved before the SEEK, because a SEEK that finds nothing leaves the file at
// its end. The tail uses it to go back.
#define SEEK_AFTER_GET    \
  "\n\tREAD"              \
  "\n\tORG_RECORD = RECNO()"
// The section ends with a line holding a lone tab and no line feed after it; both belong to the
// expected text.
#define SEEK_TAIL                                     \
  "\n\tIF .NOT. FOUND()"                              \
  "\n\t\tDO PAUSE WITH \"Exact Match NOT Found\""     \
  "\n\t\tGOTO ORG_RECORD"                             \
  "\n\tENDIF"                                         \
  "\n\tDO CUST_SCRN\t\t&&\tThe form again, without the key's wider field" \
  "\n\t"

// The GET shares the row of the field's label, at column 15 beside labels at 1 and column 55
// beside labels at 40. Field 25 is on row 25 - 19 = 6 of the second column, which gives 6,55;
// field 43 is on row 43 - 39 = 4 of the first, which gives 4,15.
TEST(RecordSections, SeekProcedureGetsTheKeyAtTheIndexFieldsValuePosition) {
  struct Case {
    const char* what;
    FieldTable fields;
    // Counted from 1, as the number at the end of the variable name shows.
    int index_field;
    std::string expected;
  };
  // Variable names stay within the 10 characters dBASE allows. CUSTOMER_1 just fits, while a
  // two-digit number costs the table name a letter: CUSTOME_20. The last case cannot use
  // SEEK_HEAD, since the lines that choose and draw the key's page come between the heading and DO
  // CUST_BLNK.
  const Case cases[] = {
      {"one field", make_fields({{"NAME", 'C', 20, 0}}), 1,
       SEEK_HEAD
       "\n\t@  2,15 GET CUSTOMER_1\t&&Get Key Field"
       SEEK_AFTER_GET
       "\n\tSEEK CUSTOMER_1"
       SEEK_TAIL},
      {"field 20 of 20, last row of the first column", make_character_fields(20), 20,
       SEEK_HEAD
       "\n\t@ 21,15 GET CUSTOME_20\t&&Get Key Field"
       SEEK_AFTER_GET
       "\n\tSEEK CUSTOME_20"
       SEEK_TAIL},
      {"field 25 of 30", make_character_fields(30), 25,
       SEEK_HEAD
       "\n\t@  6,55 GET CUSTOME_25\t&&Get Key Field"
       SEEK_AFTER_GET
       "\n\tSEEK CUSTOME_25"
       SEEK_TAIL},
      {"field 43 of 45, on the second page in the place of field 3", make_character_fields(45), 43,
       "\n\n\t*******************************************************\n"
       "\nPROCEDURE CUST_SEEK\t\t&& Index Find Routine"
       "\n\tCUST_PAGE = 2\t\t&&\tThe key's page of the form"
       "\n\tDO CUST_SCRN"
       "\n\tDO CUST_BLNK"
       "\n\tDO CUST_GET\t\t&&See Next Line"
       "\n\tCLEAR GETS\t\t&&Display Blank Fields"
       "\n\t@  4,15 GET CUSTOME_43\t&&Get Key Field"
       SEEK_AFTER_GET
       "\n\tSEEK CUSTOME_43"
       SEEK_TAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(generated("CUSTOMER", c.fields, c.index_field, write_seek_procedure),
              c.expected);
  }
}

// The expected text is put together from the single writers, so a change to one section needs no
// change here. What this test holds is the order of the five.
TEST(RecordSections, GroupWritesTheFiveProceduresInOrder) {
  FieldTable fields = make_fields({{"NAME", 'C', 20, 0}, {"CITY", 'C', 15, 0}});
  std::string one_by_one;
  // The braced list works with auto because the five writers have the same signature; one with
  // other parameters would not compile here.
  for (auto write : {write_screen_procedure, write_add_procedure, write_edit_procedure,
                     write_delete_procedure, write_seek_procedure})
    one_by_one += generated("CUSTOMER", fields, 2, write);
  // Equality also means that the group adds nothing before, between or after the sections. Both
  // sides must get the same fields and index field, here 2.
  EXPECT_EQ(generated("CUSTOMER", fields, 2, write_screen_and_record_procedures), one_by_one);
}

#undef ADD_TAIL
#undef ADD_READ
#undef ADD_HEAD
#undef SEEK_TAIL
#undef SEEK_AFTER_GET
#undef SEEK_HEAD
#undef LABELS_41_TO_45
#undef LABELS_22_TO_40
#undef LABEL_21
#undef LABELS_1_TO_20
#undef SCRN_HEAD
#undef SECTION_SEPARATOR

}  // namespace
}  // namespace talvenor
