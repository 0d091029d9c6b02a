#include "generator/header_sections.h"

#include "records/vendor.h"

namespace talvenor {

namespace {

// The comment block that opens the file, below the two vendor lines; the
// blank lines are for the user to fill in.
constexpr const char* kCommentBlock =
    "\n*\tPLAIN VANILLA DBASE III PLUS VERSION 1.1"
    "\n*\tVERSION AVAILABLE FOR CLIPPER(R) "
    "\n"
    "\n*\tProgram Name :\t\t{PRG}"
    "\n*\tAuthor       :____________________________________"
    "\n*\tDate         :____________________________________"
    "\n*\tCopyRight (C):____________________________________"
    "\n*\tProject      :____________________________________"
    "\n*\tComment      :____________________________________"
    "\n*\tComment      :____________________________________"
    "\n*\tComment      :____________________________________"
    "\n*\tCo-Pilot     :\t\tMorven A. Tisk"
    "\n";

// SET PROCEDURE, the settings and the global variables; the variables of the
// fields follow.
constexpr const char* kSettings =
    "\nSET PROCEDURE TO {N}\n"
    "\n\tSET DELETED  ON"
    "\n\tSET SAFETY   OFF"
    "\n\tSET EXACT    OFF"
    "\n\tSET TALK     OFF"
    "\n\tSET BELL     OFF"
    "\n\tSET EXCLUSIVE ON"
    "\n\tSET CENTURY  ON"
    "\n\t"
    "\n*\tDeclare Program Variables at top Level for Global Visibility\n"
    "\n\tOK = .T.\t\t&&\tGlobal Confirm Variable"
    "\n\tMAIN_SEL = \" \"\t\t&&\tGlobal Menu Variable";
// Memo fields are not offered while a record is added (they would be written
// into the record shown before): the add flag says when.
constexpr const char* kAddFlag =
    "\n\t{P}_AFLAG = .F.\t&&\tAdd Flag";
constexpr const char* kDeleteFlag =
    "\n\t{P}_DFLAG = .F.\t&&\tDelete Flag\n";

// The top-level body that drives the program.
constexpr const char* kTopLevelBody =
    "\n\n*\tProgrammer area SELECT"
    "\n\tSELECT 1"
    "\n\tDO {P}_FILE\t\t&&\tOpen dbf and indexes"
    "\n\tDO {P}_MAIN\t\t&&\tProgram Main Body"
    "\n\tSELECT {N}"
    "\n\tDO {P}_PACK\t\t&&\tCheck for Deleted Records"
    "\n\tUSE\t\t\t&&\tClose the Database File"
    "\n\tCLOSE PROCEDURE\t\t&&\tLogical End of Module.\n"
    "\n";

// The memory variable of field i with its starting value and a comment; a
// field whose type has no starting value gets no line.
void write_field_declaration(const GeneratorContext& ctx, int i) {
  const FieldDescriptor& f = ctx.field(i);
  const FieldType& t = ctx.type(i);
  if (t.declaration == nullptr) return;
  ctx.out.emit("\n\t%s = %s\t&&\tVariable for Field %-2d %s", ctx.memvar(i).c_str(),
               field_text(t.declaration, f, ctx.dialect).c_str(), i, f.name);
}

}  // namespace

void write_header_section(const GeneratorContext& ctx) {
  // The vendor lines and the comment block the user fills in; the file's first section.
  ctx.out.emit("\n*\t%s %s %s\t%s %s", "Talvenor", kCopyright, kVersion, kVendorName, kTelephone);
  ctx.out.emit("\n*\t%s", kPostalAddress);
  ctx.write_block(kCommentBlock);
}

void write_declarations_section(const GeneratorContext& ctx) {
  // SET PROCEDURE, the settings, the globals, one variable per field and the top-level body.
  ctx.out.separator();
  ctx.write_block(kSettings);
  if (ctx.memo_field_count != 0) ctx.write_block(kAddFlag);
  ctx.write_block(kDeleteFlag);
  for (int i = 1; i <= ctx.field_count(); ++i) write_field_declaration(ctx, i);
  ctx.write_block(kTopLevelBody);
}

void write_opening_sections(const GeneratorContext& ctx) {
  // Sections 1 and 2, everything before the first procedure.
  write_header_section(ctx);
  write_declarations_section(ctx);
}

void write_closing_section(const GeneratorContext& ctx) {
  // The closing comment that ends the file.
  ctx.out.separator();
  ctx.write_block("\n\n*\t\tEnd of Talvenor program  {PRG} source code"
                  "\n");
}

}  // namespace talvenor
