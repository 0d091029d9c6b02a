#include "generator/field_transfer_sections.h"

#include <string>

#include "generator/form_layout.h"
#include "generator/record_lock.h"

namespace talvenor {

namespace {

// The form lines of _GET and _SAY: each field at its value position, through
// its memory variable with the picture of its type. A memo field has no
// variable: _GET reads it through the database, _SAY leaves it as a comment.
// While a record is added, _GET leaves its memo fields out (the add flag).
struct FormVerb {
  const char* procedure;    // the PROCEDURE line
  const char* verb;         // GET or SAY
  const char* memo_start;   // what starts a memo field's line
  const char* memo_before;  // the lines around it
  const char* memo_after;
  bool reads;               // the form's GETs, which a READ takes in
};
constexpr FormVerb kGet = {"\nPROCEDURE {P}_GET\t\t&& Keyboard to Variables\n", "GET", "\n\t",
                           "\n\tIF .NOT. {P}_AFLAG", "\n\tENDIF", true};
constexpr FormVerb kSay = {"\nPROCEDURE {P}_SAY\t\t&& Variables to Screen\n", "SAY", "\n*\t",
                           "", "", false};

void write_form_procedure(const GeneratorContext& ctx, const FormVerb& v) {
  ctx.out.separator();
  ctx.write_block(v.procedure);
  for (int i = 1; i <= ctx.field_count(); ++i) {
    const FieldDescriptor& f = ctx.field(i);
    const FieldType& t = ctx.type(i);
    const FormPosition at = form_position(i);
    if (t.memo && ctx.harbour() && v.reads) {
      // Harbour's GET would show the raw memo text across the frame: the form
      // shows its first line, or that it is empty; the Memo menu edits it.
      ctx.out.emit("\n\t@ %2d,%2d SAY PADR(IIF(%s_AFLAG .OR. LEN(%s->%s) = 0, \"(memo empty)\", "
                   "MEMOLINE(%s->%s, 20, 1)), 20)",
                   at.row, at.value_col, ctx.prefix(), ctx.name(), f.name, ctx.name(), f.name);
    } else if (t.memo) {
      ctx.write_block(v.memo_before);
      ctx.out.emit("%s@ %2d,%2d %s %s->%s", v.memo_start, at.row, at.value_col, v.verb, ctx.name(),
                   f.name);
      ctx.write_block(v.memo_after);
    } else if (t.picture != nullptr) {
      ctx.out.emit("\n\t@ %2d,%2d %s %s\tPICTURE \"%s\"", at.row, at.value_col, v.verb,
                   ctx.memvar(i).c_str(), field_text(t.picture, f, ctx.dialect()).c_str());
    } else {
      ctx.out.emit("\n\t@ %2d,%2d %s %s", at.row, at.value_col, v.verb, ctx.memvar(i).c_str());
    }
  }
}

}  // namespace

void write_get_procedure(const GeneratorContext& ctx) { write_form_procedure(ctx, kGet); }

void write_say_procedure(const GeneratorContext& ctx) { write_form_procedure(ctx, kSay); }

// Harbour opens tables with fields of types that dBASE III Plus does not
// know, and has no literal for their blank values: the record past the last
// holds them, so _BLNK takes them from there and goes back.
constexpr const char* kBlankRecordStart =
    "\n\tBLNK_REC = RECNO()\t&& Fields of other types: their blank"
    "\n\tGO LASTREC() + 1\t&& values from the record past the last";
constexpr const char* kBlankRecordEnd = "\n\tGO BLNK_REC";

bool blanked_from_the_record_past_the_last(const GeneratorContext& ctx, int i) {
  return ctx.harbour() && !ctx.type(i).memo && ctx.type(i).blank == nullptr;
}

void write_blank_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_BLNK: an empty or default value into each variable;
  // memo fields are named in a comment, fields of other letters left out
  // (in Harbour, blanked from the record past the last).
  ctx.out.separator();
  ctx.write_block("\nPROCEDURE {P}_BLNK\t\t&& Blanks to Variables\n");
  bool other_types = false;
  for (int i = 1; i <= ctx.field_count(); ++i)
    other_types = other_types || blanked_from_the_record_past_the_last(ctx, i);
  if (other_types) ctx.write_block(kBlankRecordStart);
  for (int i = 1; i <= ctx.field_count(); ++i) {
    const FieldType& t = ctx.type(i);
    const char* memvar = ctx.memvar(i).c_str();
    if (t.memo)
      ctx.out.emit("\n*\t%-12s  \t\t\t&& Memo Field are NOT Assigned", memvar);
    else if (t.blank != nullptr)
      ctx.out.emit("\n\t%-12s =   %s", memvar, field_text(t.blank, ctx.field(i), ctx.dialect()).c_str());
    else if (blanked_from_the_record_past_the_last(ctx, i))
      ctx.out.emit("\n\t%-12s =   %s->%s", memvar, ctx.name(), ctx.field(i).name);
  }
  if (other_types) ctx.write_block(kBlankRecordEnd);
}

void write_vin_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_VIN: the variables from the current record, memo fields left out.
  ctx.out.separator();
  ctx.write_block("\nPROCEDURE {P}_VIN\t\t&& Variables IN from dbf"
                  "\n*\t\t\t\tMemo Fields are Not effected\n");
  for (int i = 1; i <= ctx.field_count(); ++i)
    if (!ctx.type(i).memo)
      ctx.out.emit("\n\t%-12s =   %s->%s", ctx.memvar(i).c_str(), ctx.name(), ctx.field(i).name);
}

void write_vout_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_VOUT: the current record from the variables, memo fields left out.
  ctx.out.separator();
  ctx.write_block("\nPROCEDURE {P}_VOUT\t\t&& Variables OUT to dbf"
                  "\n*\t\t\t\tMemo Fields are Not effected\n");
  for (int i = 1; i <= ctx.field_count(); ++i) {
    if (ctx.type(i).memo) continue;
    // A field that Harbour cannot store a value in would stop every save.
    ctx.out.emit("\n%s\tREPLACE %s->%-12sWITH %s", ctx.storable(i) ? "" : "*", ctx.name(),
                 ctx.field(i).name, ctx.memvar(i).c_str());
  }
}

void write_memo_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_MEMO (Harbour, with memo fields): locks the current
  // record and shows each memo field in a window; only a text the user
  // changed is written back.
  ctx.out.separator();
  ctx.write_block("\nPROCEDURE {P}_MEMO\t\t&& Memo Fields in a Window\n");
  ctx.write_block(kLockOrReturn);
  for (int i = 1; i <= ctx.field_count(); ++i) {
    if (!ctx.type(i).memo) continue;
    const char* name = ctx.field(i).name;
    ctx.out.emit("\n\tMEMO_TEXT = %s->%s"
                 "\n\tDO MEMO_EDIT WITH \"%s\", MEMO_TEXT"
                 "\n\tIF .NOT. (MEMO_TEXT == %s->%s)"
                 "\n\t\tREPLACE %s->%s WITH MEMO_TEXT"
                 "\n\tENDIF",
                 ctx.name(), name, name, ctx.name(), name, ctx.name(), name);
  }
  ctx.write_block("\n\tDO {P}_SCRN");
}

void write_field_transfer_procedures(const GeneratorContext& ctx) {
  write_get_procedure(ctx);
  write_say_procedure(ctx);
  write_blank_procedure(ctx);
  write_vin_procedure(ctx);
  write_vout_procedure(ctx);
  if (ctx.harbour() && ctx.memo_field_count != 0) write_memo_procedure(ctx);
}

}  // namespace talvenor
