#include "generator/header_sections.h"

#include "records/vendor.h"

namespace talvenor {

namespace {

// The vendor lines, and the comment block the user fills in below them.
constexpr const char* kHeaderSection =
    "\n*\tTalvenor {COPYRIGHT} {VERSION}\t{VENDOR} {TELEPHONE}"
    "\n*\t{ADDRESS}"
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

// The start of the program (the dialect's), its settings and checks, the
// global variables, one variable per field and the top-level body that
// drives the program. Memo fields are not offered while a record is added (they would
// be written into the record shown before): the add flag says when.
constexpr const char* kDeclarationsSection =
    "{PROGRAM_START}"
    "\n\tSET DELETED  ON"
    "\n\tSET SAFETY   OFF"
    "\n\tSET EXACT    OFF"
    "\n\tSET TALK     OFF"
    "\n\tSET BELL     OFF"
    "\n\tSET EXCLUSIVE {EXCLUSIVE}"
    "\n\tSET CENTURY  ON"
    "{SETTINGS}"
    "{TABLE_DRIVER}"
    "{TABLE_SETTINGS}"
    "{SHARING_SETTINGS}"
    "{START_CHECKS}"
    "{LAYOUT_STOP}"
    "{CONNECT}"
    "\n\t"
    "\n*\tDeclare Program Variables at top Level for Global Visibility\n"
    "\n\t{OK} = .T.\t\t&&\tGlobal Confirm Variable"
    "\n\t{MAIN_SEL} = \" \"\t\t&&\tGlobal Menu Variable"
    "{ADD_FLAG}"
    "{PAGE_FLAG}"
    "\n\t{P}_DFLAG = .F.\t&&\tDelete Flag{SHARING_VARIABLES}\n"
    "{FIELD_VARIABLES}"
    "\n\n*\tProgrammer area SELECT"
    "\n\tSELECT 1"
    "{VERSION_READ}"
    "\n\tDO {P}_FILE\t\t&&\tOpen dbf and indexes"
    "\n\tDO {P}_MAIN\t\t&&\tProgram Main Body"
    "\n\tSELECT {N}"
    "\n\tDO {P}_PACK\t\t&&\tCheck for Deleted Records"
    "\n\tUSE\t\t\t&&\tClose the Database File{VERSION_KEPT}"
    "\n\tCLOSE PROCEDURE\t\t&&\tLogical End of Module.\n"
    "\n";
constexpr const char* kAddFlag =
    "\n\t{P}_AFLAG = .F.\t&&\tAdd Flag";
// A table whose records the engine would read otherwise than its header
// says (Talvenor's note says how): every record would be shown shifted, and
// the first save would write the header anew; the program ends at once.
constexpr const char* kLayoutStop =
    "\n\tDO PAUSE WITH \"{DBF}: Harbour reads its records otherwise than its header says\""
    "\n\tDO PAUSE WITH \"The program ends here, and changes nothing  / Press Return\""
    "\n\tQUIT";
constexpr const char* kPageFlag =
    "\n\t{P}_PAGE = 1\t\t&&\tThe Form's Page Shown";

// The memory variable of a field with its starting value; a field whose type
// has no starting value in the dialect gets no line. (Where the dialect
// opens fields of other types their variable is made here, with no value
// until _VIN or _BLNK gives it one: made in those, it would end with them.)
constexpr const char* kFieldVariable =
    "\n\t{VAR} = {DECLARATION}\t&&\tVariable for Field {NUMBER:-2} {FIELD}";

// The closing comment that ends the file.
constexpr const char* kClosingSection =
    "\n\n*\t\tEnd of Talvenor program  {PRG} source code"
    "\n";

}  // namespace

void write_header_section(const GeneratorContext& ctx) {
  // The vendor lines and the comment block; the file's first section.
  ctx.print(kHeaderSection, {{"COPYRIGHT", kCopyright},
                             {"VERSION", kVersion},
                             {"VENDOR", kVendorName},
                             {"TELEPHONE", kTelephone},
                             {"ADDRESS", kPostalAddress}});
}

void write_declarations_section(const GeneratorContext& ctx) {
  // The start, the settings, the globals, one variable per field and the top-level body.
  ctx.separator();
  ctx.print(kDeclarationsSection,
            {Slot::text_with_slots("PROGRAM_START", ctx.dialect.program_start),
             Slot::text_with_slots("SETTINGS", ctx.dialect.settings),
             {"TABLE_DRIVER", files_for(ctx.dialect, ctx.view.format).driver_lines},
             Slot::text_with_slots("TABLE_SETTINGS", ctx.dialect.table_settings),
             Slot::text_with_slots("START_CHECKS", ctx.dialect.start_checks),
             Slot::text_with_slots("VERSION_READ", ctx.dialect.version_read),
             Slot::text_with_slots("VERSION_KEPT", ctx.dialect.version_kept),
             Slot::text_with_slots("LAYOUT_STOP", ctx.view.layout_differs() ? kLayoutStop : ""),
             Slot::text_with_slots("ADD_FLAG", ctx.view.memo_field_count != 0 ? kAddFlag : ""),
             Slot::text_with_slots("PAGE_FLAG", ctx.view.form_has_two_pages() ? kPageFlag : ""),
             {"FIELD_VARIABLES", [&ctx] {
                for (int i = 1; i <= ctx.field_count(); ++i)
                  if (ctx.declaration(i) != nullptr) ctx.print(kFieldVariable, ctx.field_slots(i));
              }}});
}

void write_opening_sections(const GeneratorContext& ctx) {
  write_header_section(ctx);
  write_declarations_section(ctx);
}

void write_closing_section(const GeneratorContext& ctx) {
  // The closing comment that ends the file.
  ctx.separator();
  ctx.print(kClosingSection);
}

}  // namespace talvenor
