// The main menu's line, letters and cases, for each dialect and each kind of
// table that changes the entries.

#include "generator/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::generated;
using testing::view_of;

// SHOP's fields: one character field, 41 of them for a form of two pages,
// and a memo field after them where the table has one.
FieldTable shop_fields(bool memo, bool pages) {
  FieldTable fields = testing::make_character_fields(pages ? 41 : 1);
  if (memo) {
    FieldDescriptor& notes = fields.fields[fields.count++];
    notes.name[0] = 'N';
    notes.type = 'M';
    notes.length = 10;
  }
  return fields;
}

constexpr const char* kLineOfTen =
    "\n\t\tMENU_OPTION = \"| Quit | Add | Edit | Delete | Seek | Top \""
    "\n\t\tMENU_OPTION = MENU_OPTION + \"| Next | Back | Last | Util | \"";
// With Memo the line takes the screen's width but for the key: no closing bar.
constexpr const char* kLineWithMemo =
    "\n\t\tMENU_OPTION = \"| Quit | Add | Edit | Delete | Seek | Top \""
    "\n\t\tMENU_OPTION = MENU_OPTION + \"| Next | Back | Last | Util | Memo \"";

// The case of `letter` in SHOP's program, whose last-record procedure is `last`.
std::string case_of(char letter, const std::string& last) {
  const std::string head = std::string("\n\t\t\tCASE MENU_SEL = \"") + letter + "\"";
  switch (letter) {
    case 'Q': return head + "\n\t\t\t\tSHOP_DONE = .T.\n\t\t\t\tLOOP\n";
    case 'A': return head + "\n\t\t\t\tDO SHOP_ADD\n";
    case 'E': return head + "\n\t\t\t\tDO SHOP_EDIT\n";
    case 'D': return head + "\n\t\t\t\tDO SHOP_DEL\n";
    case 'T': return head + "\n\t\t\t\tDO TOP\n";
    case 'N': return head + "\n\t\t\t\tDO NEXT\n";
    case 'B': return head + "\n\t\t\t\tDO BACK\n";
    case 'L': return head + "\n\t\t\t\tDO " + last + "\n";
    case 'S': return head + "\n\t\t\t\tDO SHOP_SEEK\n";
    case 'U': return head + "\n\t\t\t\tDO SHOP_UTIL\n";
    case 'M': return head + "\n\t\t\t\tDO SHOP_MEMO\n";
    case 'P': return head + "\n\t\t\t\tSHOP_PAGE = 3 - SHOP_PAGE\t&&\tThe form's other page\n\t\t\t\tDO SHOP_SCRN\n";
    default: return "no case " + std::string(1, letter);
  }
}

// Every letter the program checks keys against has its case, each once, and
// every entry on the line its letter; the Memo entry only with memo fields
// in a dialect with the memo window, Page only on a form of two pages.
TEST(MainMenu, LineLettersAndCasesAgreeForEachDialectAndTable) {
  struct Case {
    const char* what;
    const Dialect* dialect;
    bool memo;
    bool pages;
    const char* line;
    const char* letters;
    const char* case_letters;
  };
  const Case cases[] = {
      {"dBASE III Plus", &kDbaseDialect, false, false, kLineOfTen, "QAEDSTNBLU", "QAEDTNBLSU"},
      {"dBASE III Plus, memo", &kDbaseDialect, true, false, kLineOfTen, "QAEDSTNBLU", "QAEDTNBLSU"},
      {"dBASE III Plus, two pages", &kDbaseDialect, false, true, kLineOfTen, "QAEDSTNBLUP", "QAEDTNBLSUP"},
      {"dBASE III Plus, memo, two pages", &kDbaseDialect, true, true, kLineOfTen, "QAEDSTNBLUP", "QAEDTNBLSUP"},
      {"Harbour", &kHarbourDialect, false, false, kLineOfTen, "QAEDSTNBLU", "QAEDTNBLSU"},
      {"Harbour, memo", &kHarbourDialect, true, false, kLineWithMemo, "QAEDSTNBLUM", "QAEDTNBLSUM"},
      {"Harbour, two pages", &kHarbourDialect, false, true, kLineOfTen, "QAEDSTNBLUP", "QAEDTNBLSUP"},
      {"Harbour, memo, two pages", &kHarbourDialect, true, true, kLineWithMemo, "QAEDSTNBLUMP", "QAEDTNBLSUMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FieldTable fields = shop_fields(c.memo, c.pages);
    testing::Target target;
    target.dialect = c.dialect;
    target.version = c.memo ? 0x83 : 0x03;
    EXPECT_EQ(generated("SHOP", fields, 1, write_main_menu_line, target), c.line);
    EXPECT_EQ(main_menu_letters(view_of("SHOP", fields, 1, target)), c.letters);
    std::string expected_cases;
    for (const char* letter = c.case_letters; *letter != '\0'; ++letter)
      expected_cases += case_of(*letter, c.dialect->last_procedure);
    EXPECT_EQ(generated("SHOP", fields, 1, write_main_menu_cases, target), expected_cases);
    // The keys taken and the cases are the same letters.
    std::string letters(c.letters), case_letters(c.case_letters);
    std::sort(letters.begin(), letters.end());
    std::sort(case_letters.begin(), case_letters.end());
    EXPECT_EQ(letters, case_letters);
  }
}

}  // namespace
}  // namespace talvenor
