#include "generator/record_sections.h"

#include "generator/form_layout.h"

namespace talvenor {

void write_screen_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_SCRN: clears the screen, draws the frame and title and labels every field.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_SCRN\t\t&& Screen Shell\n", ctx.prefix());
  ctx.out.emit("\n\tCLEAR");
  ctx.out.emit("\n\t@ 01,00 TO 22,79 DOUBLE");
  ctx.out.emit("\n\t@ 00,05 SAY \"<** %s **>\"", ctx.name());
  for (int i = 1; i <= ctx.field_count(); ++i) {
    FormPosition at = form_position(i);
    ctx.out.emit("\n\t@ %2d,%2d SAY \"%-12s:\"", at.row, at.label_col, ctx.field(i).name);
  }
}

void write_add_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_ADD: fills in a blank form and appends it as a new record.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_ADD\t\t&& Add New Record\n", ctx.prefix());
  ctx.out.emit("\n\tDO %s_BLNK", ctx.prefix());
  ctx.out.emit("\n\tDO %s_GET", ctx.prefix());
  ctx.out.emit("\n\tREAD");
  ctx.out.emit("\n\tDO CONFIRM WITH \"Confirm to Save New Record \"");
  ctx.out.emit("\n\tIF OK");
  ctx.out.emit("\n\t\tAPPEND BLANK");
  ctx.out.emit("\n*\t\tRequest Locking on this Record");
  ctx.out.emit("\n\t\tIF .NOT. LOCK()");
  ctx.out.emit("\n\t\t\tDO PAUSE WITH \"Appended Record is Locked\"");
  ctx.out.emit("\n\t\tELSE");
  ctx.out.emit("\n\t\t\tDO %s_VOUT", ctx.prefix());
  ctx.out.emit("\n\t\tENDIF");
  ctx.out.emit("\n\tENDIF");
}

namespace {

// Editing and deleting both begin by locking the current record, or give up.
void write_lock_or_return(const GeneratorContext& ctx) {
  ctx.out.emit("\n*\tRequest Locking on this Record");
  ctx.out.emit("\n\tIF .NOT. LOCK()");
  ctx.out.emit("\n\t\tDO PAUSE WITH \"Record is Locked by Other User\"");
  ctx.out.emit("\n\t\tRETURN");
  ctx.out.emit("\n\tENDIF");
  ctx.out.emit("\n");
}

}  // namespace

void write_edit_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_EDIT: locks the current record, edits it and stores it back.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_EDIT\t\t&& Edit Record\n", ctx.prefix());
  write_lock_or_return(ctx);
  ctx.out.emit("\n\tDO %s_VIN", ctx.prefix());
  ctx.out.emit("\n\tDO %s_GET", ctx.prefix());
  ctx.out.emit("\n\tREAD");
  ctx.out.emit("\n\tDO CONFIRM WITH \"Confirm to Save Changes \"");
  ctx.out.emit("\n\tIF OK");
  ctx.out.emit("\n\t\tDO %s_VOUT", ctx.prefix());
  ctx.out.emit("\n\tENDIF");
}

void write_delete_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_DEL: locks the current record, deletes it and raises the delete flag.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_DEL\t\t&& Delete Record\n", ctx.prefix());
  ctx.out.emit("\n");
  write_lock_or_return(ctx);
  ctx.out.emit("\n\tDO CONFIRM WITH \"CONFIRM TO DELETE RECORD \"");
  ctx.out.emit("\n\tIF OK");
  ctx.out.emit("\n\t\tDELETE");
  ctx.out.emit("\n\t\t%s_DFLAG = .T.\t&&\tDelete Flag", ctx.prefix());
  ctx.out.emit("\n\t\tDO BACK");
  ctx.out.emit("\n\tENDIF");
}

void write_seek_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_SEEK: reads a key value for the index field and seeks it in the index.
  ctx.out.separator();
  const int k = ctx.index_field;
  const FormPosition key = form_position(k);
  ctx.out.emit("\nPROCEDURE %s_SEEK\t\t&& Index Find Routine", ctx.prefix());
  ctx.out.emit("\n\tDO %s_BLNK", ctx.prefix());
  ctx.out.emit("\n\tDO %s_GET\t\t&&See Next Line", ctx.prefix());
  ctx.out.emit("\n\tCLEAR GETS\t\t&&Display Blank Fields");
  ctx.out.emit("\n\t@ %2d,%2d GET %s\t&&Get Key Field", key.row, key.value_col,
               ctx.memvar(k).c_str());
  ctx.out.emit("\n\tREAD");
  ctx.out.emit("\n\tORG_RECORD = RECNO()");
  ctx.out.emit("\n\tSEEK %s", ctx.memvar(k).c_str());
  ctx.out.emit("\n\tIF .NOT. FOUND()");
  ctx.out.emit("\n\t\tDO PAUSE WITH \"Exact Match NOT Found\"");
  ctx.out.emit("\n\t\tGOTO ORG_RECORD");
  ctx.out.emit("\n\tENDIF");
  ctx.out.emit("\n\t");
}

void write_screen_and_record_procedures(const GeneratorContext& ctx) {
  write_screen_procedure(ctx);
  write_add_procedure(ctx);
  write_edit_procedure(ctx);
  write_delete_procedure(ctx);
  write_seek_procedure(ctx);
}

}  // namespace talvenor
