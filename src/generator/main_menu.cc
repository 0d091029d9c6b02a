#include "generator/main_menu.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace talvenor {

namespace {

// The main menu, in the order of its line. The cases keep an order of their
// own: Seek's stands with the moves, after Last.
// clang-format off
constexpr MainMenuEntry kMainMenu[] = {
    {.letter = "Q", .label = "Quit",   .case_place = 1,  .action = "\n\t\t\t\t{P}_DONE = .T.\n\t\t\t\tLOOP"},
    {.letter = "A", .label = "Add",    .case_place = 2,  .action = "\n\t\t\t\tDO {P}_ADD"},
    {.letter = "E", .label = "Edit",   .case_place = 3,  .action = "\n\t\t\t\tDO {P}_EDIT"},
    {.letter = "D", .label = "Delete", .case_place = 4,  .action = "\n\t\t\t\tDO {P}_DEL"},
    {.letter = "S", .label = "Seek",   .case_place = 9,  .action = "\n\t\t\t\tDO {P}_SEEK"},
    {.letter = "T", .label = "Top",    .case_place = 5,  .action = "\n\t\t\t\tDO TOP"},
    {.letter = "N", .label = "Next",   .case_place = 6,  .action = "\n\t\t\t\tDO NEXT"},
    {.letter = "B", .label = "Back",   .case_place = 7,  .action = "\n\t\t\t\tDO BACK"},
    {.letter = "L", .label = "Last",   .case_place = 8,  .action = "\n\t\t\t\tDO {LAST}"},
    {.letter = "U", .label = "Util",   .case_place = 10, .action = "\n\t\t\t\tDO {P}_UTIL"},
    // The form shows a memo's first line only; its text is read and changed
    // in a window.
    {.letter = "M", .label = "Memo",   .case_place = 11, .action = "\n\t\t\t\tDO {P}_MEMO",
     .only_if = &ProgramView::has_memo_window},
    // A form of two pages turns to its other page: the line has no room for
    // it, and the form's frame names it.
    {.letter = "P", .label = nullptr,  .case_place = 12,
     .action = "\n\t\t\t\t{P}_PAGE = 3 - {P}_PAGE\t&&\tThe form's other page\n\t\t\t\tDO {P}_SCRN",
     .only_if = &ProgramView::form_has_two_pages},
};
// clang-format on
constexpr std::size_t kEntries = std::size(kMainMenu);

// MENU_BAR takes one key and upper-cases it: each entry has a letter of its
// own, the first of its label; each case has a place of its own.
constexpr bool rows_are_whole() {
  for (std::size_t i = 0; i < kEntries; ++i) {
    const MainMenuEntry& e = kMainMenu[i];
    if (e.letter[0] < 'A' || e.letter[0] > 'Z' || e.letter[1] != '\0') return false;
    if (e.label != nullptr && e.label[0] != e.letter[0]) return false;
    if (e.case_place < 1 || e.case_place > static_cast<int>(kEntries)) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kMainMenu[j].letter[0] == e.letter[0] || kMainMenu[j].case_place == e.case_place)
        return false;
  }
  return true;
}
static_assert(rows_are_whole(), "a letter and a case place to each entry, none shared");

// The menu's line is built in {MENU_OPTION}, six labels a statement, each
// in its compartment. The bar is closed after the last where the screen's
// line has room: MENU_BAR says the line from column 1 and takes the key one
// column after it, so 77 of the 80 columns are the line's.
constexpr const char* kLineBegun = "\n\t\t{MENU_OPTION} = \"{LABELS}\"";
constexpr const char* kLineGoesOn = "\n\t\t{MENU_OPTION} = {MENU_OPTION} + \"{LABELS}\"";
constexpr const char* kLabel = "| {LABEL} ";
constexpr const char* kLineClosed = "| ";
constexpr std::size_t kLabelsPerStatement = 6;
constexpr std::size_t kLineRoom = 77;

// Every label on the line at once, whatever the programs that have them,
// fits in the room.
constexpr bool line_fits() {
  const std::size_t frame = std::string_view(kLabel).size() - std::string_view("{LABEL}").size();
  std::size_t length = 0;
  for (const MainMenuEntry& e : kMainMenu)
    if (e.label != nullptr) length += frame + std::string_view(e.label).size();
  return length <= kLineRoom;
}
static_assert(line_fits(), "the menu's line with every label fits the screen's line");

constexpr const char* kCase = "\n\t\t\tCASE {MENU_SEL} = \"{LETTER}\"{ACTION}\n";

// The text of each statement of the menu's line, between its quotes.
std::vector<std::string> menu_line_parts(const ProgramView& view) {
  std::vector<std::string> parts;
  std::size_t labels = 0;
  for (const MainMenuEntry* e : main_menu_entries(view)) {
    if (e->label == nullptr) continue;
    if (labels++ % kLabelsPerStatement == 0) parts.emplace_back();
    parts.back() += filled_slots(kLabel, Slots({{"LABEL", e->label}}));
  }
  std::size_t line = 0;
  for (const std::string& part : parts) line += part.size();
  if (line + std::strlen(kLineClosed) <= kLineRoom) parts.back() += kLineClosed;
  return parts;
}

}  // namespace

std::vector<const MainMenuEntry*> main_menu_entries(const ProgramView& view) {
  std::vector<const MainMenuEntry*> entries;
  for (const MainMenuEntry& e : kMainMenu)
    if (e.only_if == nullptr || (view.*e.only_if)()) entries.push_back(&e);
  return entries;
}

std::vector<const MainMenuEntry*> main_menu_cases(const ProgramView& view) {
  std::vector<const MainMenuEntry*> cases = main_menu_entries(view);
  std::sort(cases.begin(), cases.end(), [](const MainMenuEntry* a, const MainMenuEntry* b) {
    return a->case_place < b->case_place;
  });
  return cases;
}

void write_main_menu_line(const GeneratorContext& ctx) {
  const std::vector<std::string> parts = menu_line_parts(ctx.view);
  for (std::size_t i = 0; i < parts.size(); ++i)
    ctx.print(i == 0 ? kLineBegun : kLineGoesOn, {{"LABELS", parts[i]}});
}

std::string main_menu_letters(const ProgramView& view) {
  std::string letters;
  for (const MainMenuEntry* e : main_menu_entries(view)) letters += e->letter;
  return letters;
}

void write_main_menu_cases(const GeneratorContext& ctx) {
  for (const MainMenuEntry* e : main_menu_cases(ctx.view))
    ctx.print(kCase, {{"LETTER", e->letter}, Slot::text_with_slots("ACTION", e->action)});
}

}  // namespace talvenor
