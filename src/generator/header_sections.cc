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
// fields follow. Harbour compiles every procedure of the file into one
// program: the start code becomes a procedure of its own, under a name that
// no built-in function has (code before the first PROCEDURE would be named
// after the file, and EMPTY.PRG would not compile).
constexpr const char* kProcedureFile =
    "\nSET PROCEDURE TO {N}\n";
constexpr const char* kStartProcedure =
    "\nPROCEDURE {P}_START\t\t&&\tStart of Program\n";
constexpr const char* kSettings =
    "\n\tSET DELETED  ON"
    "\n\tSET SAFETY   OFF"
    "\n\tSET EXACT    OFF"
    "\n\tSET TALK     OFF"
    "\n\tSET BELL     OFF"
    "\n\tSET EXCLUSIVE ON"
    "\n\tSET CENTURY  ON";
// Harbour, where file names keep their case, asks for the files in the case
// the database has on disk; it writes text files with DOS line ends as
// dBASE does, and file names typed into a field lose their trailing blanks.
constexpr const char* kHarbourFileSettings =
    "\n\tSET FILECASE {CASE}"
    "\n\tSET EOL      CHR(13) + CHR(10)"
    "\n\tSET(_SET_TRIMFILENAME, .T.)";
// A FoxPro table, with its memo in NAME.FPT, is opened with Harbour's driver
// for it, which also keeps its index in NAME.CDX.
constexpr const char* kFoxProDriver =
    "\n\tREQUEST DBFCDX"
    "\n\tRDDSETDEFAULT(\"DBFCDX\")";
constexpr const char* kGlobals =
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
// field whose type has no starting value gets no line. Harbour opens tables
// with such fields: there the variable is made here, with no value until
// _VIN or _BLNK gives it one (made in those, it would end with them).
void write_field_declaration(const GeneratorContext& ctx, int i) {
  const FieldDescriptor& f = ctx.field(i);
  const FieldType& t = ctx.type(i);
  const char* declaration = t.declaration;
  if (declaration == nullptr && ctx.harbour()) declaration = "NIL";
  if (declaration == nullptr) return;
  ctx.out.emit("\n\t%s = %s\t&&\tVariable for Field %-2d %s", ctx.memvar(i).c_str(),
               field_text(declaration, f, ctx.dialect()).c_str(), i, f.name);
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
  ctx.write_block(kProcedureFile, kStartProcedure);
  ctx.write_block(kSettings);
  if (ctx.harbour()) ctx.write_block(kHarbourFileSettings);
  if (ctx.harbour() && ctx.foxpro()) ctx.write_block(kFoxProDriver);
  ctx.write_block(kGlobals);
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
