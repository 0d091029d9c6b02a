#pragma once

#include <string>
#include <vector>

#include "generator/generator_context.h"

namespace talvenor {

// One entry of the program's main menu. The menu's line, the letters
// MENU_BAR takes and the cases of _MAIN are all written from the rows of
// one table (kMainMenu in main_menu.cc), so that they cannot disagree: a
// new entry is a row there, and the procedure its case calls.
struct MainMenuEntry {
  const char* letter;  // the key that chooses it, upper case
  // Its word on the menu line, which begins with its letter; nullptr: the
  // entry is named elsewhere (the form's frame names P).
  const char* label;
  // Its case's place in the DO CASE, from 1.
  int case_place;
  // What its case does: program text with slots, one line a statement.
  const char* action;
  // The programs that have it; nullptr: every program.
  bool (ProgramView::*only_if)() const = nullptr;
};

// The entries of the program's main menu, in the order of its line and
// letters; and the same in the order of their cases.
std::vector<const MainMenuEntry*> main_menu_entries(const ProgramView& view);
std::vector<const MainMenuEntry*> main_menu_cases(const ProgramView& view);

// The parts of _MAIN made from them: the statements that build the menu's
// line in {MENU_OPTION}, the letters MENU_BAR takes, and one case an entry.
void write_main_menu_line(const GeneratorContext& ctx);
std::string main_menu_letters(const ProgramView& view);
void write_main_menu_cases(const GeneratorContext& ctx);

}  // namespace talvenor
