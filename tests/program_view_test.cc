#include "records/program_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::make_fields;

ProgramView view_with(std::uint8_t language, const char* chosen = nullptr,
                      const Dialect& dialect = kHarbourDialect) {
  TableHeader header;
  header.language = language;
  ProgramTarget target;
  target.dialect = &dialect;
  if (chosen) target.code_page = find_code_page(kHarbourCodePages, chosen);
  return make_program_view(derive_names("SHOP"), "SHOP.DBF", header,
                           make_fields({{"NAME", 'C', 10, 0}}), 1, target);
}

// The code page the program reads the text in: the one chosen, else the one
// header byte 29 names where the engine has it, else cp437. dBASE III Plus
// takes text as stored: its text is in whatever page the header names, one
// Harbour has no module for included (cp932 is two bytes to a character, so
// its report columns are not cut at a byte), and it selects no module.
TEST(ProgramView, TheCodePageIsChosenOrStatedOrCp437) {
  const Dialect& dbase = kDbaseDialect;
  const Dialect& harbour = kHarbourDialect;
  const struct {
    const Dialect& dialect;
    std::uint8_t language;
    const char* chosen;
    const char* code_page;
    const char* module;
    bool chosen_by_user;
  } cases[] = {
      {harbour, 0x00, nullptr, "cp437", "EN", false},
      {harbour, 0x01, nullptr, "cp437", "EN", false},
      {harbour, 0x02, nullptr, "cp850", "ES850", false},
      {harbour, 0x10, nullptr, "cp850", "DE850", false},
      {harbour, 0x26, nullptr, "cp866", "RU866", false},
      {harbour, 0xC8, nullptr, "cp1250", "PLWIN", false},
      {harbour, 0x1C, nullptr, "cp437", "EN", false},  // cp863: Harbour has no module
      {harbour, 0x7F, nullptr, "cp437", "EN", false},  // no such id
      {harbour, 0x10, "cp852", "cp852", "PL852", true},
      {harbour, 0x00, "hu852", "cp852", "HU852", true},
      {harbour, 0x65, "1251", "cp1251", "RU1251", true},
      {dbase, 0x13, nullptr, "cp932", "EN", false},
      {dbase, 0x1C, nullptr, "cp863", "EN", false},
      {dbase, 0x00, nullptr, "cp437", "EN", false},
      {dbase, 0x00, "cp852", "cp852", "EN", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dialect.engine) + " " + std::to_string(c.language) + " " +
                 (c.chosen ? c.chosen : "-"));
    const ProgramView v = view_with(c.language, c.chosen, c.dialect);
    EXPECT_EQ(std::string(v.code_page), c.code_page);
    EXPECT_EQ(std::string(v.code_page_module), c.module);
    EXPECT_EQ(v.code_page_chosen, c.chosen_by_user);
  }
  EXPECT_EQ(view_with(0x10).stated->language, std::string("German"));
  EXPECT_EQ(view_with(0x00).stated, nullptr);
}

// What the program does with each field's value, in each dialect: dBASE III
// Plus carries every letter along; Harbour writes back only what it can
// write as it read it.
TEST(ProgramView, EachFieldIsEditedShownOrNotRead) {
  const FieldTable fields = make_fields({{"NAME", 'C', 10, 0}, {"PRICE", 'N', 4, 2},
                                         {"RATIO", 'N', 3, 3}, {"COUNT", 'I', 4, 0},
                                         {"COST", 'Y', 8, 4},  {"LABEL", 'V', 10, 0},
                                         {"BLOB", 'W', 4, 0},  {"ODD", 'X', 4, 0},
                                         {"NOTES", 'M', 10, 0}});
  using A = FieldAccess;
  const A harbour[] = {A::kEdited, A::kEdited, A::kShown,  A::kEdited, A::kShown,
                       A::kEdited, A::kUnread, A::kShown,  A::kEdited};
  const bool transferred[] = {true, true, false, true, false, true, false, false, false};
  const ProgramView h = testing::view_of("SHOP", fields, 1, {&kHarbourDialect, 0x03, "", 0});
  const ProgramView d = testing::view_of("SHOP", fields, 1, {&kDbaseDialect, 0x03, "", 0});
  for (int i = 1; i <= fields.count; ++i) {
    SCOPED_TRACE(fields.field(i).name);
    EXPECT_EQ(h.access(i), harbour[i - 1]);
    EXPECT_EQ(h.transferred(i), transferred[i - 1]);
    EXPECT_EQ(d.access(i), A::kEdited);
  }
}

// Harbour reaches a field by its place where its name cannot be written or
// another field has it too, and numbers the places as it shows the fields:
// without the null flags it keeps from programs. dBASE III Plus has no way.
TEST(ProgramView, FieldsReachedByTheirPlace) {
  const FieldTable fields = make_fields({{"CODE", 'C', 6, 0}, {"_NullFlags", '0', 1, 0},
                                         {"marker-col", 'C', 8, 0}, {"Code", 'N', 4, 0},
                                         {"PRICE", 'N', 8, 2}});
  const ProgramView h = testing::view_of("SHOP", fields, 1, {&kHarbourDialect, 0x30, "", 0});
  ASSERT_EQ(h.field_count(), 4);
  const bool by_position[] = {true, true, true, false};
  const int position[] = {1, 2, 3, 4};
  for (int i = 1; i <= h.field_count(); ++i) {
    SCOPED_TRACE(h.field(i).name);
    EXPECT_EQ(h.by_position(i), by_position[i - 1]);
    EXPECT_EQ(h.position(i), position[i - 1]);
  }
  const ProgramView d = testing::view_of("SHOP", fields, 1, {&kDbaseDialect, 0x03, "", 0});
  for (int i = 1; i <= d.field_count(); ++i) EXPECT_FALSE(d.by_position(i));
}

// The forms and the template beside the table: written in the letter case
// of the table's own files; one there already in another case is kept, and
// is the file the program asks for where names keep their case.
TEST(ProgramView, TheFilesBesideTheTableAreOneSet) {
  const struct {
    const Dialect* dialect;
    const char* found;
    FoundCompanions there;
    std::vector<std::string> files;  // report, label, template: asked for, then written
  } cases[] = {
      {&kDbaseDialect, "customer.dbf", {},
       {"CUSTOMER.FRM", "CUSTOMER.LBL", "TALVENOR.DBF", "customer.frm", "customer.lbl",
        "talvenor.dbf"}},
      {&kDbaseDialect, "CUSTOMER.DBF", {"customer.frm", "", ""},
       {"CUSTOMER.FRM", "CUSTOMER.LBL", "TALVENOR.DBF", "customer.frm", "CUSTOMER.LBL",
        "TALVENOR.DBF"}},
      {&kHarbourDialect, "customer.dbf", {},
       {"customer.frm", "customer.lbl", "talvenor.dbf", "customer.frm", "customer.lbl",
        "talvenor.dbf"}},
      {&kHarbourDialect, "customer.dbf", {"CUSTOMER.FRM", "Customer.lbl", "TALVENOR.DBF"},
       {"CUSTOMER.FRM", "Customer.lbl", "TALVENOR.DBF", "CUSTOMER.FRM", "Customer.lbl",
        "TALVENOR.DBF"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dialect->engine) + " " + c.found);
    ProgramTarget target;
    target.dialect = c.dialect;
    const ProgramFiles f = make_program_view(derive_names("CUSTOMER"), c.found, TableHeader{},
                                             make_fields({{"NAME", 'C', 10, 0}}), 1, target,
                                             c.there)
                               .files;
    EXPECT_EQ((std::vector<std::string>{f.report_form, f.label_form, f.structure_template,
                                        f.report_form_written, f.label_form_written,
                                        f.template_written}),
              c.files);
  }
}

}  // namespace
}  // namespace talvenor

namespace talvenor {
namespace {

// The files are named as the engine asks for them: Harbour after the table's
// file as found, in the case of its extension; dBASE III Plus in upper case.
TEST(ProgramView, TheFilesAreNamedAsTheEngineAsksForThem) {
  const struct {
    const Dialect* dialect;
    std::uint8_t version;
    const char* found;
    std::vector<std::string> files;  // table, memo, index, report, label, template, its USE, memo extension, text
    std::uint8_t flags = 0;          // header byte 28
  } cases[] = {
      {&kDbaseDialect, 0x83, "customer.dbf",
       {"CUSTOMER.DBF", "CUSTOMER.DBT", "CUSTOMER.NDX", "CUSTOMER.FRM", "CUSTOMER.LBL",
        "TALVENOR.DBF", "TALVENOR", ".DBT", ".TXT"}},
      {&kHarbourDialect, 0x83, "CUSTOMER.DBF",
       {"CUSTOMER.DBF", "CUSTOMER.DBT", "CUSTOMER.NTX", "CUSTOMER.FRM", "CUSTOMER.LBL",
        "TALVENOR.DBF", "TALVENOR.DBF", ".DBT", ".txt"}},
      {&kHarbourDialect, 0x83, "customer.dbf",
       {"customer.dbf", "customer.dbt", "customer.ntx", "customer.frm", "customer.lbl",
        "talvenor.dbf", "talvenor.dbf", ".dbt", ".txt"}},
      // A FoxPro table's index in a bag of the program's own, unless the
      // table has its structural CDX (header byte 28's flag).
      {&kHarbourDialect, 0x30, "Visits.DBF",
       {"Visits.DBF", "Visits.FPT", "Visits.TVX", "Visits.FRM", "Visits.LBL", "TALVENOR.DBF",
        "TALVENOR.DBF", ".FPT", ".txt"}},
      {&kHarbourDialect, 0x30, "Visits.DBF",
       {"Visits.DBF", "Visits.FPT", "Visits.CDX", "Visits.FRM", "Visits.LBL", "TALVENOR.DBF",
        "TALVENOR.DBF", ".FPT", ".txt"},
       kStructuralIndexFlag},
      {&kHarbourDialect, 0x03, "", {"CUSTOMER.DBF", "CUSTOMER.DBT", "CUSTOMER.NTX", "CUSTOMER.FRM",
                                     "CUSTOMER.LBL", "TALVENOR.DBF", "TALVENOR.DBF", ".DBT", ".txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.found);
    const ProgramFiles f =
        testing::view_of("CUSTOMER", make_fields({{"NAME", 'C', 10, 0}}), 1,
                         {c.dialect, c.version, c.found, 0, c.flags})
            .files;
    EXPECT_EQ((std::vector<std::string>{f.table, f.memo, f.index, f.report_form, f.label_form,
                                        f.structure_template, f.template_in_use, f.memo_extension,
                                        f.text_extension}),
              c.files);
  }
}

}  // namespace
}  // namespace talvenor
