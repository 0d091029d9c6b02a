#include "records/code_pages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace talvenor {
namespace {

std::string hex(int id) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", id);
  return text;
}

std::string or_none(const char* text) { return text ? text : "(none)"; }

// Header byte 29 of a table: each family of ids, the ids python3-dbf writes
// for an encoding, and ids that name no driver.
TEST(LanguageDrivers, CodePageModuleAndLanguageOfEachId) {
  const struct {
    int id;
    const char* code_page;  // nullptr: no entry
    const char* module;
    const char* language;
  } cases[] = {
      {0x01, "cp437", "EN", "English"},
      {0x0F, "cp437", "EN", "German"},  // Harbour has no German cp437 module
      {0x11, "cp437", "IT437", "Italian"},
      {0x15, "cp437", "SV437C", "Swedish"},
      {0x02, "cp850", "ES850", nullptr},
      {0x10, "cp850", "DE850", "German"},
      {0x14, "cp850", "ES850", "Spanish"},
      {0x0E, "cp850", "FR850", "French"},
      {0x37, "cp850", "ES850", "English"},
      {0x03, "cp1252", "ESWIN", nullptr},
      {0x57, "cp1252", "ESWIN", nullptr},
      {0x58, "cp1252", "ESWIN", nullptr},
      {0x59, "cp1252", "ESWIN", "Spanish"},
      {0x61, "cp1252", "DEWIN", "German"},
      {0x64, "cp852", "PL852", nullptr},
      {0x1F, "cp852", "CS852", "Czech"},  // python3-dbf's for cp852
      {0x22, "cp852", "HU852", "Hungarian"},
      {0x23, "cp852", "PL852", "Polish"},
      {0x87, "cp852", "SL852", "Slovenian"},
      {0x65, "cp866", "RU866", "Russian"},
      {0x26, "cp866", "RU866", "Russian"},  // python3-dbf's for cp866
      {0xC8, "cp1250", "PLWIN", nullptr},
      {0xC9, "cp1251", "RU1251", "Russian"},
      {0xCA, "cp1254", "TRWIN", "Turkish"},
      {0xCB, "cp1253", "ELWIN", "Greek"},
      {0xCC, "cp1257", "LTWIN", nullptr},
      {0x08, "cp865", "DK865", "Danish"},
      {0x66, "cp865", "NO865", nullptr},  // 0x66, not 0x65, is the Nordic one
      {0x67, "cp861", "IS861", "Icelandic"},
      {0x24, "cp860", "PT860", "Portuguese"},
      {0x6A, "cp737", "EL737", "Greek"},
      {0x6B, "cp857", "TR857", "Turkish"},
      {0x7D, "cp1255", "HEWIN", "Hebrew"},
      {0x68, "kamenicky", "CSKAMC", "Czech"},
      {0x69, "mazovia", "PLMAZ", "Polish"},
      {0x4D, "cp936", "GBK", "Chinese"},
      {0x1C, "cp863", nullptr, "French"},  // no module: the note names the code page
      {0x13, "cp932", nullptr, "Japanese"},
      {0x7E, "cp1256", nullptr, "Arabic"},
      {0x04, "cp10000", nullptr, nullptr},
      {0xF0, "utf8", "UTF8EX", nullptr},
      {0x00, nullptr, nullptr, nullptr},
      {0x05, nullptr, nullptr, nullptr},
      {0x21, nullptr, nullptr, nullptr},
      {0xFF, nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(hex(c.id));
    const LanguageDriver* d = find_language_driver(static_cast<std::uint8_t>(c.id));
    if (!c.code_page) {
      EXPECT_EQ(d, nullptr);
      continue;
    }
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->id, c.id);
    EXPECT_STREQ(d->code_page, c.code_page);
    EXPECT_EQ(or_none(module_of(kHarbourCodePages, *d)), or_none(c.module));
    EXPECT_EQ(or_none(d->language), or_none(c.language));
  }
}

// python3-dbf writes any id of its code_pages table when a program names the
// id; each but 0 (plain ASCII, no driver) must be read.
TEST(LanguageDrivers, EveryIdPythonDbfWrites) {
  const int python_dbf_ids[] = {
      0x01, 0x02, 0x03, 0x04, 0x08, 0x09, 0x0A, 0x0B, 0x0D, 0x0E, 0x0F, 0x10, 0x11,
      0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1F,
      0x22, 0x23, 0x24, 0x25, 0x26, 0x37, 0x40, 0x4D, 0x4E, 0x4F, 0x50, 0x57, 0x58,
      0x59, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x78, 0x79, 0x7A, 0x7B,
      0x7C, 0x7D, 0x7E, 0xC8, 0xC9, 0xCA, 0xCB, 0x96, 0x97, 0x98, 0xF0,
  };
  for (int id : python_dbf_ids)
    EXPECT_NE(find_language_driver(static_cast<std::uint8_t>(id)), nullptr) << hex(id);
}

TEST(CodePageNames, WhatCodepageChooses) {
  const struct {
    const char* name;
    const char* code_page;  // nullptr: names none
    const char* module;
  } cases[] = {
      {"cp850", "cp850", "ES850"},
      {"CP852", "cp852", "PL852"},
      {"Cp1252", "cp1252", "ESWIN"},
      {"850", "cp850", "ES850"},
      {"866", "cp866", "RU866"},
      {"pl852", "cp852", "PL852"},
      {"HU852", "cp852", "HU852"},
      {"de850", "cp850", "DE850"},
      {"plwin", "cp1250", "PLWIN"},
      {"ISO8859-2", "iso8859-2", "PLISO"},
      {"csiso", "iso8859-2", "CSISO"},
      {"Kamenicky", "kamenicky", "CSKAMC"},
      {"utf8", "utf8", "UTF8EX"},
      {"cp863", "cp863", nullptr},  // a code page Harbour has no module for
      {"863", "cp863", nullptr},
      {"cp950", "cp950", "CP950"},  // a module and a code page of one name
      {"cp999", nullptr, nullptr},
      {"999", nullptr, nullptr},
      {"cp", nullptr, nullptr},
      {"pl85", nullptr, nullptr},
      {"pl852x", nullptr, nullptr},
      {" cp850", nullptr, nullptr},
      {"UTF16LE", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.name + "\"");
    const std::optional<ChosenCodePage> chosen = find_code_page(kHarbourCodePages, c.name);
    if (!c.code_page) {
      EXPECT_FALSE(chosen.has_value());
      continue;
    }
    ASSERT_TRUE(chosen.has_value());
    EXPECT_STREQ(chosen->code_page, c.code_page);
    EXPECT_EQ(or_none(chosen->module), or_none(c.module));
  }
}

// A module named in one table stands in the other with the same code page:
// a slip in one row would have the program read its text in another.
TEST(CodePageTables, AgreeWithEachOther) {
  std::set<std::string> code_pages;
  for (const CodePage& cp : all_code_pages()) {
    SCOPED_TRACE(cp.name);
    EXPECT_TRUE(code_pages.insert(cp.name).second) << "named twice";
    const std::optional<ChosenCodePage> chosen = find_code_page(kHarbourCodePages, cp.name);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_STREQ(chosen->code_page, cp.name);
    const char* module = module_of(kHarbourCodePages, cp);
    if (!module) continue;
    const CodePageModule* m = find_module(kHarbourCodePages, module);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->code_page, cp.name);
  }

  std::set<std::string> modules;
  for (const CodePageModule& m : kHarbourCodePages.modules) {
    SCOPED_TRACE(m.id);
    EXPECT_TRUE(modules.insert(m.id).second) << "listed twice";
    EXPECT_EQ(code_pages.count(m.code_page), 1u);
    // No code page of the same name takes another module's place.
    const std::optional<ChosenCodePage> chosen = find_code_page(kHarbourCodePages, m.id);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_STREQ(chosen->code_page, m.code_page);
    EXPECT_STREQ(chosen->module, m.id);
  }

  int previous = -1;
  for (const LanguageDriver& d : all_language_drivers()) {
    SCOPED_TRACE(hex(d.id));
    EXPECT_GT(d.id, previous) << "out of order or twice";
    previous = d.id;
    EXPECT_NE(d.id, 0);
    EXPECT_EQ(find_language_driver(d.id), &d);
    const std::optional<ChosenCodePage> chosen = find_code_page(kHarbourCodePages, d.code_page);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_STREQ(chosen->code_page, d.code_page);
    // Harbour has a module for the id where it has one for its code page.
    const char* module = module_of(kHarbourCodePages, d);
    EXPECT_EQ(module != nullptr, chosen->module != nullptr);
    if (!module) continue;
    const CodePageModule* m = find_module(kHarbourCodePages, module);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->code_page, d.code_page);
  }
}

}  // namespace
}  // namespace talvenor
