#include "generator/header_sections.h"

#include "records/vendor.h"

namespace talvenor {

namespace {

// The starting value of a numeric memory variable: the whole-number zeros,
// the point (always there, also without decimals), then the decimal zeros.
// A field whose decimal count is not below its length gets no whole zeros.
void write_numeric_initialiser(const GeneratorContext& ctx, const FieldDescriptor& f) {
  const int whole_digits = f.length - f.decimals;
  for (int k = 0; k < whole_digits; ++k) ctx.out.emit("0");
  ctx.out.emit(".");
  for (int k = 0; k < f.decimals; ++k) ctx.out.emit("0");
}

// The comment that ends a field's initialiser line.
void write_field_comment(const GeneratorContext& ctx, int i) {
  ctx.out.emit("\t&&\tVariable for Field %-2d %s", i, ctx.field(i).name);
}

// The memory variable of field i with its starting value and comment. Each
// known type letter is tested on its own; a field of any other letter gets no line.
void write_field_initialiser(const GeneratorContext& ctx, int i) {
  const FieldDescriptor& f = ctx.field(i);
  const char* memvar = ctx.memvar(i).c_str();
  if (f.type == 'C') {
    ctx.out.emit("\n\t%s = SPACE(0)", memvar);
    write_field_comment(ctx, i);
  }
  if (f.type == 'D') {
    ctx.out.emit("\n\t%s = DATE()", memvar);
    write_field_comment(ctx, i);
  }
  if (f.type == 'M') {
    ctx.out.emit("\n\t%s = SPACE(0)", memvar);
    write_field_comment(ctx, i);
  }
  if (f.type == 'N') {
    ctx.out.emit("\n\t%s = ", memvar);
    write_numeric_initialiser(ctx, f);
    write_field_comment(ctx, i);
  }
  if (f.type == 'L') {
    ctx.out.emit("\n\t%s = .T.  ", memvar);
    write_field_comment(ctx, i);
  }
}

}  // namespace

void write_header_section(const GeneratorContext& ctx) {
  // The vendor lines and the comment block the user fills in; the file's first section.
  ctx.out.emit("\n*\t%s %s %s\t%s %s", "Talvenor", kCopyright, kVersion, kVendorName, kTelephone);
  ctx.out.emit("\n*\t%s", kPostalAddress);
  ctx.out.emit("\n*\tPLAIN VANILLA DBASE III PLUS VERSION 1.1");
  ctx.out.emit("\n*\tVERSION AVAILABLE FOR CLIPPER(R) ");
  ctx.out.emit("\n");
  ctx.out.emit("\n*\tProgram Name :\t\t%s", ctx.program_file_name.c_str());
  ctx.out.emit("\n*\tAuthor       :____________________________________");
  ctx.out.emit("\n*\tDate         :____________________________________");
  ctx.out.emit("\n*\tCopyRight (C):____________________________________");
  ctx.out.emit("\n*\tProject      :____________________________________");
  ctx.out.emit("\n*\tComment      :____________________________________");
  ctx.out.emit("\n*\tComment      :____________________________________");
  ctx.out.emit("\n*\tComment      :____________________________________");
  ctx.out.emit("\n*\tCo-Pilot     :\t\tMorven A. Tisk");
  ctx.out.emit("\n");
}

void write_declarations_section(const GeneratorContext& ctx) {
  // SET PROCEDURE, the settings, the globals, one variable per field and the top-level body.
  ctx.out.separator();
  ctx.out.emit("\nSET PROCEDURE TO %s\n", ctx.name());
  ctx.out.emit("\n\tSET DELETED  ON");
  ctx.out.emit("\n\tSET SAFETY   OFF");
  ctx.out.emit("\n\tSET EXACT    OFF");
  ctx.out.emit("\n\tSET TALK     OFF");
  ctx.out.emit("\n\tSET BELL     OFF");
  ctx.out.emit("\n\tSET EXCLUSIVE ON");
  ctx.out.emit("\n\t");
  ctx.out.emit("\n*\tDeclare Program Variables at top Level ");
  ctx.out.emit("for Global Visibility\n");
  ctx.out.emit("\n\tOK = .T.\t\t&&\tGlobal Confirm Variable");
  ctx.out.emit("\n\tMAIN_SEL = \" \"\t\t&&\tGlobal Menu Variable");
  ctx.out.emit("\n\t%s_DFLAG = .F.\t&&\tDelete Flag\n", ctx.prefix());
  for (int i = 1; i <= ctx.field_count(); ++i) write_field_initialiser(ctx, i);
  ctx.out.emit("\n\n*\tProgrammer area SELECT");
  ctx.out.emit("\n\tSELECT 1");
  ctx.out.emit("\n\tDO %s_FILE\t\t&&\tOpen dbf and indexes", ctx.prefix());
  ctx.out.emit("\n\tDO %s_MAIN\t\t&&\tProgram Main Body", ctx.prefix());
  ctx.out.emit("\n\tSELECT %s", ctx.name());
  ctx.out.emit("\n\tDO %s_PACK\t\t&&\tCheck for Deleted Records", ctx.prefix());
  ctx.out.emit("\n\tUSE\t\t\t&&\tClose the Database File");
  ctx.out.emit("\n\tCLOSE PROCEDURE\t\t&&\tLogical End of Module.\n");
  ctx.out.emit("\n");
}

void write_opening_sections(const GeneratorContext& ctx) {
  // Sections 1 and 2, everything before the first procedure.
  write_header_section(ctx);
  write_declarations_section(ctx);
}

void write_closing_section(const GeneratorContext& ctx) {
  // The closing comment that ends the file.
  ctx.out.separator();
  ctx.out.emit("\n\n*\t\tEnd of Talvenor program  %s source code", ctx.program_file_name.c_str());
  ctx.out.emit("\n");
}

}  // namespace talvenor
