#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace talvenor {

// A code page, with a column for each engine that reads text in one. The
// names are Harbour's own for its character tables ("cp850", "iso8859-2",
// "kamenicky"), and "cpNNN" with the Windows number for the others.
struct CodePage {
  const char* name;            // "cp850", as users and the notes name it
  const char* harbour_module;  // the module a Harbour program selects for it when no language
                               // is named, e.g. "ES850"; nullptr when Harbour has none
  bool double_byte = false;    // a character may take two bytes (the East Asian pages)
};

// One of an engine's code-page modules. A Harbour program links it with
// REQUEST HB_CODEPAGE_<id> and selects it with hb_cdpSelect( "<id>" ).
// Modules of one code page differ in their upper and lower case letters and
// in the order they sort in.
struct CodePageModule {
  const char* id;         // "DE850"
  const char* code_page;  // "cp850"
};

// What header byte 29 of a table says.
struct LanguageDriver {
  std::uint8_t id;
  const char* code_page;       // "cp850"
  const char* harbour_module;  // the national module where the id names a language and Harbour
                               // has one for it (0x10 -> "DE850"), else the code page's own;
                               // nullptr where Harbour has none for the code page
  const char* language;        // for messages, e.g. "German"; nullptr where the id names a
                               // region or only the code page
};

// The entry for `id`; nullptr for 0 (no driver recorded) and for an id no
// known program writes.
const LanguageDriver* find_language_driver(std::uint8_t id);

// The rows of a table, for checks that go over all of them.
template <typename Row>
struct Rows {
  const Row* first;
  const Row* last;
  const Row* begin() const { return first; }
  const Row* end() const { return last; }
};

// An engine that reads and writes text in a code page its program selects:
// its column of the code-page and language-driver tables, and its modules.
// A dialect's row points at one, or at none when its engine takes text as
// it is stored.
struct CodePageEngine {
  const char* name;                               // "Harbour", as messages name it
  const char* CodePage::*module;                 // its column of the code pages; nullptr
                                                 // there: it has no module for the page
  const char* LanguageDriver::*language_module;  // its column of the language drivers
  Rows<CodePageModule> modules;
};

extern const CodePageEngine kHarbourCodePages;

// The engine's module for the code page, or for the language the driver
// names; nullptr where it has none.
inline const char* module_of(const CodePageEngine& engine, const CodePage& code_page) {
  return code_page.*engine.module;
}
inline const char* module_of(const CodePageEngine& engine, const LanguageDriver& driver) {
  return driver.*engine.language_module;
}

// What `--codepage NAME` chooses.
struct ChosenCodePage {
  const char* code_page;
  const char* module;  // nullptr when the engine has no module for the code page
};

// NAME, in any case, is a code page ("cp850", "iso8859-2"), the number of a
// cpNNN code page ("850"), or one of the engine's modules ("pl852"): a code
// page gets the engine's module for it. Nothing when NAME names none.
std::optional<ChosenCodePage> find_code_page(const CodePageEngine& engine, std::string_view name);

// A character of the code page `name` may take two bytes: text cut at a
// byte count may split one.
bool double_byte_code_page(std::string_view name);

// The engine's module `id`, in any case; nullptr when it has none of that
// name.
const CodePageModule* find_module(const CodePageEngine& engine, std::string_view id);

Rows<LanguageDriver> all_language_drivers();  // in order of id
Rows<CodePage> all_code_pages();

}  // namespace talvenor
