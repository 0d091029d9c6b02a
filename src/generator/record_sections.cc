#include "generator/record_sections.h"

#include "generator/form_layout.h"
#include "generator/record_lock.h"

namespace talvenor {

namespace {

// PROCEDURE <prefix>_SCRN: clears the screen, draws the frame and title and
// labels every field.
constexpr const char* kScreenProcedureHead =
    "\nPROCEDURE {P}_SCRN\t\t&& Screen Shell\n"
    "\n\tCLEAR"
    "\n\t@ 01,00 TO 22,79 DOUBLE"
    "\n\t@ 00,05 SAY \"<** {N} **>\"";

// PROCEDURE <prefix>_ADD: fills in a blank form and appends it as a new record.
// With memo fields, the add flag keeps them off the form until the record
// is saved; they are filled in with Edit.
constexpr const char* kAddProcedureHead =
    "\nPROCEDURE {P}_ADD\t\t&& Add New Record\n"
    "\n\tDO {P}_BLNK";
constexpr const char* kAddFlagRaised =
    "\n\t{P}_AFLAG = .T.\t&&\tMemo Fields wait for Edit";
constexpr const char* kAddProcedureRead =
    "\n\tDO {P}_GET"
    "\n\tREAD";
constexpr const char* kAddFlagLowered =
    "\n\t{P}_AFLAG = .F.";
constexpr const char* kAddProcedureTail =
    "\n\tDO CONFIRM WITH \"Confirm to Save New Record \""
    "\n\tIF OK"
    "\n\t\tAPPEND BLANK"
    "\n*\t\tRequest Locking on this Record"
    "\n\t\tIF .NOT. LOCK()"
    "\n\t\t\tDO PAUSE WITH \"Appended Record is Locked\""
    "\n\t\tELSE"
    "\n\t\t\tDO {P}_VOUT"
    "\n\t\tENDIF"
    "\n\tENDIF";

// PROCEDURE <prefix>_EDIT: locks the current record, edits it and stores it
// back; the lock stands between the blocks.
constexpr const char* kEditProcedureHead =
    "\nPROCEDURE {P}_EDIT\t\t&& Edit Record\n";
constexpr const char* kEditProcedureTail =
    "\n\tDO {P}_VIN"
    "\n\tDO {P}_GET"
    "\n\tREAD"
    "\n\tDO CONFIRM WITH \"Confirm to Save Changes \""
    "\n\tIF OK"
    "\n\t\tDO {P}_VOUT"
    "\n\tENDIF";

// PROCEDURE <prefix>_DEL: locks the current record, deletes it and raises the
// delete flag.
constexpr const char* kDeleteProcedureHead =
    "\nPROCEDURE {P}_DEL\t\t&& Delete Record\n"
    "\n";
constexpr const char* kDeleteProcedureTail =
    "\n\tDO CONFIRM WITH \"CONFIRM TO DELETE RECORD \""
    "\n\tIF OK"
    "\n\t\tDELETE"
    "\n\t\t{P}_DFLAG = .T.\t&&\tDelete Flag"
    "\n\t\tDO BACK"
    "\n\tENDIF";

// PROCEDURE <prefix>_SEEK: reads a key value for the index field and seeks it
// in the index; the key's GET and SEEK lines stand between the blocks.
constexpr const char* kSeekProcedureHead =
    "\nPROCEDURE {P}_SEEK\t\t&& Index Find Routine"
    "\n\tDO {P}_BLNK"
    "\n\tDO {P}_GET\t\t&&See Next Line"
    "\n\tCLEAR GETS\t\t&&Display Blank Fields";
constexpr const char* kSeekProcedureRead =
    "\n\tREAD"
    "\n\tORG_RECORD = RECNO()";
constexpr const char* kSeekProcedureTail =
    "\n\tIF .NOT. FOUND()"
    "\n\t\tDO PAUSE WITH \"Exact Match NOT Found\""
    "\n\t\tGOTO ORG_RECORD"
    "\n\tENDIF"
    "\n\t";

}  // namespace

void write_screen_procedure(const GeneratorContext& ctx) {
  ctx.out.separator();
  ctx.write_block(kScreenProcedureHead);
  for (int i = 1; i <= ctx.field_count(); ++i) {
    FormPosition at = form_position(i);
    ctx.out.emit("\n\t@ %2d,%2d SAY \"%-12s:\"", at.row, at.label_col, ctx.field(i).name);
  }
}

void write_add_procedure(const GeneratorContext& ctx) {
  ctx.out.separator();
  const bool memo = ctx.memo_field_count != 0;
  ctx.write_block(kAddProcedureHead);
  if (memo) ctx.write_block(kAddFlagRaised);
  ctx.write_block(kAddProcedureRead);
  if (memo) ctx.write_block(kAddFlagLowered);
  ctx.write_block(kAddProcedureTail);
}

void write_edit_procedure(const GeneratorContext& ctx) {
  ctx.out.separator();
  ctx.write_block(kEditProcedureHead);
  ctx.write_block(kLockOrReturn);
  ctx.write_block(kEditProcedureTail);
}

void write_delete_procedure(const GeneratorContext& ctx) {
  ctx.out.separator();
  ctx.write_block(kDeleteProcedureHead);
  ctx.write_block(kLockOrReturn);
  ctx.write_block(kDeleteProcedureTail);
}

void write_seek_procedure(const GeneratorContext& ctx) {
  ctx.out.separator();
  const int k = ctx.index_field;
  const FormPosition key = form_position(k);
  const char* memvar = ctx.memvar(k).c_str();
  ctx.write_block(kSeekProcedureHead);
  ctx.out.emit("\n\t@ %2d,%2d GET %s\t&&Get Key Field", key.row, key.value_col, memvar);
  ctx.write_block(kSeekProcedureRead);
  ctx.out.emit("\n\tSEEK %s", memvar);
  ctx.write_block(kSeekProcedureTail);
}

void write_screen_and_record_procedures(const GeneratorContext& ctx) {
  write_screen_procedure(ctx);
  write_add_procedure(ctx);
  write_edit_procedure(ctx);
  write_delete_procedure(ctx);
  write_seek_procedure(ctx);
}

}  // namespace talvenor
