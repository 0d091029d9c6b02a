#include "generator/field_transfer_sections.h"

#include "generator/form_layout.h"

namespace talvenor {

namespace {

// Completes the PICTURE text that the GET or SAY line opened, by the field's
// type letter. A letter we do not know leaves the opening quote as it is.
void write_picture(const GeneratorContext& ctx, const FieldDescriptor& f) {
  int length = f.length;
  int decimals = f.decimals;
  if (f.type == 'N') {
    ctx.out.emit("@B");
    for (int k = 0; k < length - decimals; ++k) ctx.out.emit("9");
    ctx.out.emit(".");
    for (int k = 0; k < decimals; ++k) ctx.out.emit("9");
    ctx.out.emit("\"");
  }
  if (f.type == 'C') ctx.out.emit("@S20\"");
  if (f.type == 'D') ctx.out.emit("@D\"");
  if (f.type == 'L') ctx.out.emit("@Y\"");
}

}  // namespace

void write_get_procedure(const GeneratorContext& ctx) {
  // PROCEDURE prefix_GET: one GET per field at its value position.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_GET\t\t&& Keyboard to Variables\n", ctx.prefix());
  for (int i = 1; i <= ctx.field_count(); ++i) {
    const FieldDescriptor& f = ctx.field(i);
    FormPosition at = form_position(i);
    if (f.type == 'M') {
      ctx.out.emit("\n\t@ %2d,%2d GET %s->%s", at.row, at.value_col, ctx.name(), f.name);
    } else {
      ctx.out.emit("\n\t@ %2d,%2d GET %s\tPICTURE \"", at.row, at.value_col,
                   ctx.memvar(i).c_str());
      write_picture(ctx, f);
    }
  }
}

void write_say_procedure(const GeneratorContext& ctx) {
  // PROCEDURE prefix_SAY: one SAY per field at its value position, memo fields as comments.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_SAY\t\t&& Variables to Screen\n", ctx.prefix());
  for (int i = 1; i <= ctx.field_count(); ++i) {
    const FieldDescriptor& f = ctx.field(i);
    FormPosition at = form_position(i);
    if (f.type == 'M') {
      ctx.out.emit("\n*\t@ %2d,%2d SAY %s->%s", at.row, at.value_col, ctx.name(), f.name);
    } else {
      ctx.out.emit("\n\t@ %2d,%2d SAY %s\tPICTURE \"", at.row, at.value_col,
                   ctx.memvar(i).c_str());
      write_picture(ctx, f);
    }
  }
}

void write_blank_procedure(const GeneratorContext& ctx) {
  // PROCEDURE prefix_BLNK: an empty or default value into each variable.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_BLNK\t\t&& Blanks to Variables\n", ctx.prefix());
  for (int i = 1; i <= ctx.field_count(); ++i) {
    const FieldDescriptor& f = ctx.field(i);
    const char* memvar = ctx.memvar(i).c_str();
    if (f.type == 'C') {
      ctx.out.emit("\n\t%-12s =   ", memvar);
      ctx.out.emit("SPACE(%-2d)\t&& Character Field", static_cast<int>(f.length));
    }
    if (f.type == 'D') {
      ctx.out.emit("\n\t%-12s =   ", memvar);
      ctx.out.emit("DATE()\t\t&& Date Field");
    }
    if (f.type == 'M') {
      ctx.out.emit("\n*\t%-12s  ", memvar);
      ctx.out.emit("\t\t\t&& Memo Field are NOT Assigned");
    }
    if (f.type == 'L') {
      ctx.out.emit("\n\t%-12s =   ", memvar);
      ctx.out.emit(".T.\t\t&& Logical Field");
    }
    if (f.type == 'N') {
      ctx.out.emit("\n\t%-12s =   ", memvar);
      ctx.out.emit("0.");
      for (int k = 0; k < f.decimals; ++k) ctx.out.emit("0");
      ctx.out.emit("\t\t&& Numeric Field");
    }
  }
}

void write_vin_procedure(const GeneratorContext& ctx) {
  // PROCEDURE prefix_VIN: the variables from the current record, memo fields left out.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_VIN\t\t&& Variables IN from dbf", ctx.prefix());
  ctx.out.emit("\n*\t\t\t\tMemo Fields are Not effected\n");
  for (int i = 1; i <= ctx.field_count(); ++i) {
    const FieldDescriptor& f = ctx.field(i);
    if (f.type != 'M')
      ctx.out.emit("\n\t%-12s =   %s->%s", ctx.memvar(i).c_str(), ctx.name(), f.name);
  }
}

void write_vout_procedure(const GeneratorContext& ctx) {
  // PROCEDURE prefix_VOUT: the current record from the variables, memo fields left out.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_VOUT\t\t&& Variables OUT to dbf", ctx.prefix());
  ctx.out.emit("\n*\t\t\t\tMemo Fields are Not effected\n");
  for (int i = 1; i <= ctx.field_count(); ++i) {
    const FieldDescriptor& f = ctx.field(i);
    if (f.type != 'M')
      ctx.out.emit("\n\tREPLACE %s->%-12sWITH %s", ctx.name(), f.name, ctx.memvar(i).c_str());
  }
}

void write_field_transfer_procedures(const GeneratorContext& ctx) {
  write_get_procedure(ctx);
  write_say_procedure(ctx);
  write_blank_procedure(ctx);
  write_vin_procedure(ctx);
  write_vout_procedure(ctx);
}

}  // namespace talvenor
