#include "generator/field_transfer_sections.h"

#include "generator/form_pages.h"
#include "generator/record_lock.h"

namespace talvenor {

namespace {

// The form lines of _GET and _SAY: each field at its value position, through
// its memory variable with the picture of its type, and in _GET the check of
// what is typed. A memo field has no variable: _GET reads it through the
// database (not while a record is added: the add flag), _SAY leaves it as a
// comment; with a memo window the form shows its first line (a GET would
// show the raw memo text across the frame). A field the program only shows
// is a SAY in _GET too; one it does not read says so.
struct FormProcedure {
  const char* procedure;
  const char* memo_line;
  const char* MemoWindow::*memo_window_line;
  const char* picture_line;
  const char* plain_line;
  const char* shown_picture_line;
  const char* shown_plain_line;
};
constexpr const char* kUnreadLine = "\n\t@ {ROW:2},{COL:2} SAY \"(not shown)\"";
constexpr FormProcedure kGet = {
    "\nPROCEDURE {P}_GET\t\t&& Keyboard to Variables\n"
    "{LINES}",
    "\n\tIF .NOT. {P}_AFLAG"
    "\n\t@ {ROW:2},{COL:2} GET {FIELD_REF}"
    "\n\tENDIF",
    &MemoWindow::get_line,
    "\n\t@ {ROW:2},{COL:2} GET {VAR}\tPICTURE \"{PICTURE}\"{VALID}",
    "\n\t@ {ROW:2},{COL:2} GET {VAR}{VALID}",
    "\n\t@ {ROW:2},{COL:2} SAY {VAR}\tPICTURE \"{PICTURE}\"",
    "\n\t@ {ROW:2},{COL:2} SAY {VAR}",
};
constexpr FormProcedure kSay = {
    "\nPROCEDURE {P}_SAY\t\t&& Variables to Screen\n"
    "{LINES}",
    "\n*\t@ {ROW:2},{COL:2} SAY {FIELD_REF}",
    &MemoWindow::say_line,
    "\n\t@ {ROW:2},{COL:2} SAY {VAR}\tPICTURE \"{PICTURE}\"",
    "\n\t@ {ROW:2},{COL:2} SAY {VAR}",
    "\n\t@ {ROW:2},{COL:2} SAY {VAR}\tPICTURE \"{PICTURE}\"",
    "\n\t@ {ROW:2},{COL:2} SAY {VAR}",
};

// PROCEDURE <prefix>_BLNK: an empty or default value into each variable;
// memo fields are named in a comment, fields whose type has no blank value
// left out. Where the dialect takes the blank values of fields of other
// types from the record past the last, _BLNK goes there and back.
constexpr const char* kBlankProcedure =
    "\nPROCEDURE {P}_BLNK\t\t&& Blanks to Variables\n"
    "{TO_THE_RECORD_PAST_THE_LAST}"
    "{LINES}"
    "{BACK_FROM_THE_RECORD_PAST_THE_LAST}";
constexpr const char* kToTheRecordPastTheLast =
    "\n\tBLNK_REC = RECNO()\t&& Fields of other types: their blank"
    "\n\tGO LASTREC() + 1\t&& values from the record past the last";
constexpr const char* kBackFromTheRecordPastTheLast = "\n\tGO BLNK_REC";
constexpr const char* kBlankLine = "\n\t{VAR:-12} =   {BLANK}";
constexpr const char* kMemoBlankLine = "\n*\t{VAR:-12}  \t\t\t&& Memo Field are NOT Assigned";

// PROCEDURE <prefix>_VIN: the variables from the current record, memo fields
// (and fields the program does not read) left out.
constexpr const char* kVinProcedure =
    "\nPROCEDURE {P}_VIN\t\t&& Variables IN from dbf"
    "\n*\t\t\t\tMemo Fields are Not effected\n"
    "{LINES}";
constexpr const char* kVinLine = "\n\t{VAR:-12} =   {READ}";

// PROCEDURE <prefix>_VOUT: the current record from the variables, memo
// fields left out; a field the program does not write (one the engine
// cannot store a value in would stop every save) has its line as a comment.
constexpr const char* kVoutProcedure =
    "\nPROCEDURE {P}_VOUT\t\t&& Variables OUT to dbf{NEW_RECORD_PARAMETER}"
    "\n*\t\t\t\tMemo Fields are Not effected\n"
    "{LINES}";
// The store of one field, by its name or by its place, in the dialect's
// line of _VOUT.
constexpr const char* kReplaceInColumns = "REPLACE {N}->{FIELD:-12}WITH {WRITE}";
constexpr const char* kReplaceByPosition = "{STORE}";

// The lines of one procedure: `line(i)` gives field i's text, nullptr for none.
template <typename LineOf>
Slot each_field(const GeneratorContext& ctx, LineOf line) {
  return {"LINES", [&ctx, line] {
            for (int i = 1; i <= ctx.field_count(); ++i)
              if (const char* text = line(i)) ctx.print(text, ctx.field_slots(i));
          }};
}

// The line of field i in _GET or _SAY.
const char* form_line(const GeneratorContext& ctx, const FormProcedure& p, int i) {
  if (ctx.type(i).memo) {
    const MemoWindow* window = ctx.view.memo_window();
    return window != nullptr ? window->*p.memo_window_line : p.memo_line;
  }
  const bool picture = ctx.type(i).picture != nullptr;
  switch (ctx.view.access(i)) {
    case FieldAccess::kUnread: return kUnreadLine;
    case FieldAccess::kShown: return picture ? p.shown_picture_line : p.shown_plain_line;
    case FieldAccess::kEdited: break;
  }
  return picture ? p.picture_line : p.plain_line;
}

void write_form_procedure(const GeneratorContext& ctx, const FormProcedure& p) {
  ctx.separator();
  ctx.print(p.procedure, {lines_of_each_page(ctx, "LINES", [&ctx, &p](int i) {
              ctx.print(form_line(ctx, p, i), ctx.field_slots(i));
            })});
}

}  // namespace

void write_get_procedure(const GeneratorContext& ctx) { write_form_procedure(ctx, kGet); }

void write_say_procedure(const GeneratorContext& ctx) { write_form_procedure(ctx, kSay); }

void write_blank_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  bool past_the_last = false;
  for (int i = 1; i <= ctx.field_count(); ++i)
    past_the_last = past_the_last || ctx.blanked_from_the_record_past_the_last(i);
  ctx.print(kBlankProcedure,
            {{"TO_THE_RECORD_PAST_THE_LAST", past_the_last ? kToTheRecordPastTheLast : ""},
             {"BACK_FROM_THE_RECORD_PAST_THE_LAST", past_the_last ? kBackFromTheRecordPastTheLast : ""},
             each_field(ctx, [&ctx](int i) -> const char* {
               if (ctx.type(i).memo) return kMemoBlankLine;
               return ctx.blank(i) != nullptr ? kBlankLine : nullptr;
             })});
}

void write_vin_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  ctx.print(kVinProcedure, {each_field(ctx, [&ctx](int i) {
              const bool read = !ctx.type(i).memo && ctx.view.access(i) != FieldAccess::kUnread;
              return read ? kVinLine : nullptr;
            })});
}

void write_vout_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  ctx.print(kVoutProcedure, {Slot::text_with_slots("NEW_RECORD_PARAMETER", ctx.dialect.new_record_parameter),
                             {"LINES", [&ctx] {
                                for (int i = 1; i <= ctx.field_count(); ++i) {
                                  if (ctx.type(i).memo) continue;
                                  const bool written = ctx.view.access(i) == FieldAccess::kEdited;
                                  ctx.print(ctx.dialect.stored_field,
                                            {{"COMMENT", written ? "" : "*"},
                                             Slot::text_with_slots("REPLACE", ctx.view.by_position(i)
                                                                                  ? kReplaceByPosition
                                                                                  : kReplaceInColumns),
                                             Slot::text_with_slots("VALUE", "{WRITE}")},
                                            ctx.field_slots(i));
                                }
                              }}});
}

void write_memo_procedure(const GeneratorContext& ctx, const MemoWindow& window) {
  ctx.separator();
  ctx.print(window.procedure,
            {Slot::text_with_slots("RECORD_OR_RETURN", kRecordOrReturn),
             {"NO_RECORD", "No Record to Edit"},
             {"MEMOS", [&ctx, &window] {
                for (int i = 1; i <= ctx.field_count(); ++i)
                  if (ctx.type(i).memo)
                    ctx.print(window.field_window, {Slot::text_with_slots("VALUE", "{MEMO_TEXT}")},
                              ctx.field_slots(i));
              }}});
}

void write_field_transfer_procedures(const GeneratorContext& ctx) {
  write_get_procedure(ctx);
  write_say_procedure(ctx);
  write_blank_procedure(ctx);
  write_vin_procedure(ctx);
  write_vout_procedure(ctx);
  if (const MemoWindow* window = ctx.view.memo_window()) write_memo_procedure(ctx, *window);
}

}  // namespace talvenor
