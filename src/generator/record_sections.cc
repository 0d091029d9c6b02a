#include "generator/record_sections.h"

#include "generator/form_layout.h"
#include "generator/form_pages.h"
#include "generator/record_lock.h"

namespace talvenor {

namespace {

// PROCEDURE <prefix>_SCRN: clears the screen, draws the frame and title and
// labels every field at its place on the form.
constexpr const char* kScreenProcedure =
    "\nPROCEDURE {P}_SCRN\t\t&& Screen Shell\n"
    "\n\t{SCREEN_HELD}"
    "\n\tCLEAR"
    "\n\t@ 01,00 TO 22,79 DOUBLE"
    "\n\t@ 00,05 SAY \"<** {N} **>\""
    "{READ_ONLY_LEGEND}"
    "{PAGE_LEGEND}"
    "{LABELS}"
    "\n\t{SCREEN_WRITTEN}";
constexpr const char* kLabel = "\n\t@ {ROW:2},{LABEL_COL:2} SAY \"{FIELD:-12}:\"";
// A field the engine cannot write is shown, not edited: its label says so
// with a star in the column after the longest name, which the frame's
// legend explains.
constexpr const char* kReadOnlyLabel = "\n\t@ {ROW:2},{LABEL_COL:2} SAY \"{FIELD:-11}*:\"";
constexpr const char* kReadOnlyLegend = "\n\t@ 22,64 SAY \" * read-only \"";
// A form of two pages says on its frame which one is shown, and the hidden
// menu letter P that turns to the other.
constexpr const char* kPageLegend =
    "\n\t@ 22,03 SAY \" Page \" + STR({P}_PAGE, 1) + \" of 2 : P for Page \" + STR(3 - {P}_PAGE, 1) + \" \"";

// PROCEDURE <prefix>_ADD: fills in a blank form and appends it as a new record.
// Where the dialect has it, {COMMIT} writes each confirmed change through.
// With memo fields, the add flag keeps them off the form until the record
// is saved; they are filled in with Edit.
constexpr const char* kAddProcedure =
    "\nPROCEDURE {P}_ADD\t\t&& Add New Record\n"
    "\n\tDO {P}_BLNK"
    "{ADD_FLAG_RAISED}"
    "{READ_NEW_RECORD}"
    "{ADD_FLAG_LOWERED}"
    "{LEFT_WITH_ESC}"
    "\n\tDO CONFIRM WITH \"Confirm to Save New Record \""
    "\n\tIF {OK}"
    "{ADD_RECORD}"
    "\n\tENDIF";
// A form left with Esc saves nothing and asks nothing (READKEY(): 12, or 268
// when something was typed).
constexpr const char* kLeftWithEsc =
    "\n\tIF READKEY() = 12 .OR. READKEY() = 268\t&&\tEsc: the form left, nothing saved{UNLOCK_EARLY}"
    "\n\t\tDO PAUSE WITH \"Nothing was saved\""
    "\n\t\tRETURN"
    "\n\tENDIF";
// The form read: on one page, READ; on two, _READ.
constexpr const char* kReadForm =
    "\n\tDO {P}_GET"
    "\n\tREAD";
constexpr const char* kReadBothPages = "\n\tDO {P}_READ";
constexpr const char* kAddFlagRaised = "\n\t{P}_AFLAG = .T.\t&&\tMemo Fields wait for Edit";
constexpr const char* kAddFlagLowered = "\n\t{P}_AFLAG = .F.";

// PROCEDURE <prefix>_EDIT: locks the current record, edits it and stores it back.
constexpr const char* kEditProcedure =
    "\nPROCEDURE {P}_EDIT\t\t&& Edit Record\n"
    "{RECORD_OR_RETURN}"
    "{LOCK_OR_RETURN}"
    "\n\tDO {P}_VIN"
    "{READ_FORM}"
    "{LEFT_WITH_ESC}"
    "\n\tDO CONFIRM WITH \"Confirm to Save Changes \""
    "\n\tIF {OK}"
    "\n\t\tDO {P}_VOUT"
    "\n\t\t{COMMIT}"
    "\n\tENDIF"
    "{UNLOCK}";

// PROCEDURE <prefix>_DEL: locks the current record, deletes it and raises the
// delete flag. Only a Y typed at the question deletes: the confirmation
// would otherwise keep the answer of the one before.
constexpr const char* kDeleteProcedure =
    "\nPROCEDURE {P}_DEL\t\t&& Delete Record\n"
    "\n"
    "{RECORD_OR_RETURN}"
    "{LOCK_OR_RETURN}"
    "\n\t{OK} = .F.\t\t&&\tDelete only on a typed Y"
    "\n\tDO CONFIRM WITH \"CONFIRM TO DELETE RECORD \""
    "\n\tIF {OK}"
    "\n\t\tDELETE"
    "\n\t\t{COMMIT}"
    "\n\t\t{P}_DFLAG = .T.\t&&\tDelete Flag"
    "\n\t\tDO BACK"
    "\n\tENDIF"
    "{UNLOCK}";

// PROCEDURE <prefix>_SEEK: reads a key value for the index field at its place
// on the form and seeks it in the index; without an exact match, back to the
// record shown before. A numeric key is read in its field's picture: the
// engine's own width for a number (10 places) would cut a longer one short.
constexpr const char* kSeekProcedure =
    "\nPROCEDURE {P}_SEEK\t\t&& Index Find Routine"
    "{KEY_PAGE}"
    "\n\tDO {P}_BLNK"
    "\n\tDO {P}_GET\t\t&&See Next Line"
    "\n\tCLEAR GETS\t\t&&Display Blank Fields"
    "\n\t@ {ROW:2},{COL:2} GET {VAR}{KEY_PICTURE}\t&&Get Key Field"
    "\n\tREAD"
    "\n\t{ORG_RECORD} = RECNO()"
    "\n\tSEEK {VAR}"
    "\n\tIF .NOT. FOUND()"
    "\n\t\tDO PAUSE WITH \"Exact Match NOT Found\""
    "\n\t\tGOTO {ORG_RECORD}"
    "\n\tENDIF"
    "\n\tDO {P}_SCRN\t\t&&\tThe form again, without the key's wider field"
    "\n\t";
// On a form of two pages, the key is sought on its own page.
constexpr const char* kKeyPage =
    "\n\t{P}_PAGE = {PAGE}\t\t&&\tThe key's page of the form"
    "\n\tDO {P}_SCRN";

// PROCEDURE <prefix>_READ (a form of two pages): READ on the first page,
// then on the second: leaving the first page's last field, or PgDn, goes on
// to the second, PgUp there back to the first; Esc and Ctrl+W end the form
// on either page, as do PgUp on the first and leaving the second (READKEY():
// 12 Esc, 14 Ctrl+W, 6 PgUp, 256 more when something was typed).
constexpr const char* kReadProcedure =
    "\nPROCEDURE {P}_READ\t\t&& Both Pages of the Form\n"
    "\n\t{P}_PAGE = 1"
    "\n\tDO {P}_SCRN"
    "\n\tDO WHILE .T."
    "\n\t\tDO {P}_GET"
    "\n\t\tREAD"
    "\n\t\tDO CASE"
    "\n\t\t\tCASE READKEY() = 12 .OR. READKEY() = 268 .OR. READKEY() = 14 .OR. READKEY() = 270"
    "\n\t\t\t\tEXIT\t\t&&\tEsc, or Ctrl+W: the form is done"
    "\n\t\t\tCASE (READKEY() = 6 .OR. READKEY() = 262) .AND. {P}_PAGE = 2"
    "\n\t\t\t\t{P}_PAGE = 1\t&&\tPgUp: back to the first page"
    "\n\t\t\tCASE {P}_PAGE = 1 .AND. .NOT. (READKEY() = 6 .OR. READKEY() = 262)"
    "\n\t\t\t\t{P}_PAGE = 2\t&&\tOn to the second page"
    "\n\t\t\tOTHERWISE"
    "\n\t\t\t\tEXIT\t\t&&\tThe form is done"
    "\n\t\tENDCASE"
    "\n\t\tDO {P}_SCRN"
    "\n\tENDDO";

}  // namespace

void write_screen_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  auto read_only = [&ctx](int i) { return ctx.view.access(i) == FieldAccess::kShown; };
  bool any_read_only = false;
  for (int i = 1; i <= ctx.field_count(); ++i) any_read_only = any_read_only || read_only(i);
  ctx.print(kScreenProcedure,
            {{"READ_ONLY_LEGEND", any_read_only ? kReadOnlyLegend : ""},
             Slot::text_with_slots("PAGE_LEGEND", ctx.view.form_has_two_pages() ? kPageLegend : ""),
             lines_of_each_page(ctx, "LABELS", [&ctx, read_only](int i) {
               ctx.print(read_only(i) ? kReadOnlyLabel : kLabel, ctx.field_slots(i));
             })});
}

void write_add_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  const bool memo = ctx.view.memo_field_count != 0;
  const bool pages = ctx.view.form_has_two_pages();
  ctx.print(kAddProcedure,
            {Slot::text_with_slots("ADD_FLAG_RAISED", memo ? kAddFlagRaised : ""),
             Slot::text_with_slots("READ_NEW_RECORD", pages ? kReadBothPages : kReadForm),
             Slot::text_with_slots("ADD_FLAG_LOWERED", memo ? kAddFlagLowered : ""),
             Slot::text_with_slots("LEFT_WITH_ESC", kLeftWithEsc), {"UNLOCK_EARLY", ""}});
}

void write_edit_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  ctx.print(kEditProcedure, {Slot::text_with_slots("RECORD_OR_RETURN", kRecordOrReturn),
                             Slot::text_with_slots("READ_FORM", ctx.view.form_has_two_pages()
                                                                    ? kReadBothPages
                                                                    : kReadForm),
                             {"NO_RECORD", "No Record to Edit"},
                             Slot::text_with_slots("LEFT_WITH_ESC", kLeftWithEsc)});
}

void write_delete_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  ctx.print(kDeleteProcedure, {Slot::text_with_slots("RECORD_OR_RETURN", kRecordOrReturn),
                               {"NO_RECORD", "No Record to Delete"}});
}

void write_seek_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  const int key = ctx.view.index_field;
  ctx.print(kSeekProcedure,
            {Slot::text_with_slots("KEY_PAGE", ctx.view.form_has_two_pages() ? kKeyPage : ""),
             {"PAGE", form_page(key)},
             Slot::text_with_slots("KEY_PICTURE", ctx.type(key).listed_with_decimals
                                                      ? "\tPICTURE \"{NUMERIC_PICTURE}\""
                                                      : "")},
            ctx.field_slots(key));
}

void write_read_procedure(const GeneratorContext& ctx) {
  if (!ctx.view.form_has_two_pages()) return;
  ctx.separator();
  ctx.print(kReadProcedure);
}

void write_screen_and_record_procedures(const GeneratorContext& ctx) {
  write_screen_procedure(ctx);
  write_add_procedure(ctx);
  write_edit_procedure(ctx);
  write_delete_procedure(ctx);
  write_seek_procedure(ctx);
  write_read_procedure(ctx);
}

}  // namespace talvenor
