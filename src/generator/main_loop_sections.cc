#include "generator/main_loop_sections.h"

namespace talvenor {

namespace {

// The main menu's letters and what each one does, in the order of its cases.
struct MenuCase {
  char letter;
  const char* action;
};
constexpr MenuCase kMainMenuCases[] = {
    {'Q', "\n\t\t\t\t{P}_DONE = .T.\n\t\t\t\tLOOP"},
    {'A', "\n\t\t\t\tDO {P}_ADD"},
    {'E', "\n\t\t\t\tDO {P}_EDIT"},
    {'D', "\n\t\t\t\tDO {P}_DEL"},
    {'T', "\n\t\t\t\tDO TOP"},
    {'N', "\n\t\t\t\tDO NEXT"},
    {'B', "\n\t\t\t\tDO BACK"},
    {'L', "\n\t\t\t\tDO {LAST}"},
    {'S', "\n\t\t\t\tDO {P}_SEEK"},
    {'U', "\n\t\t\t\tDO {P}_UTIL"},
};
// Harbour's form shows a memo's first line only; its text is read and
// changed in a window from the Memo case.
constexpr MenuCase kMemoMenuCase = {'M', "\n\t\t\t\tDO {P}_MEMO"};

// PROCEDURE <prefix>_MAIN: draws the form, then shows a record and runs a menu
// choice until Quit.
constexpr const char* kMainProcedureHead =
    "\nPROCEDURE {P}_MAIN\t\t&&\t Main Body"
    "\n\t"
    "\n\tCLEAR"
    "\n\tDO {P}_SCRN\t\t&&\tDisplay to Screen"
    "\n\t{P}_DONE = .F.\t\t&&\tLocal Flag variable"
    "\n\tDO WHILE .NOT. {P}_DONE"
    "\n\t\tDO {P}_VIN\t&&\tSwap Var IN from dbf"
    "\n\t\tDO {P}_GET\t&&\tSee Next Line"
    "\n\t\tCLEAR GETS\t&&\tDisplay data inverse on screen"
    "\n"
    "\n\t\tMENU_OPTION = \"| Quit | Add | Edit | Delete | Seek | Top \"";
constexpr const char* kMainMenu =
    "\n\t\tMENU_OPTION = MENU_OPTION + \"| Next | Back | Last | Util | \""
    "\n\t\tMENU_SEL = \"QAEDSTNBLU\"";
constexpr const char* kMainMenuWithMemo =
    "\n\t\tMENU_OPTION = MENU_OPTION + \"| Next | Back | Last | Util | Memo \""
    "\n\t\tMENU_SEL = \"QAEDSTNBLUM\"";
constexpr const char* kMainMenuBar =
    "\n"
    "\n\t\tDO MENU_BAR WITH MENU_OPTION , MENU_SEL"
    "\n"
    "\n\t\tDO CASE"
    "\n";
constexpr const char* kMainProcedureTail =
    "\n\t\tENDCASE"
    "\n\tENDDO"
    "\n\t";

// Both missing-file checks of _FILE offer a new, empty database or the end of
// the program.
constexpr const char* kOfferNewDatabase =
    "\n\t\tDO CONFIRM WITH \"Create New Database Shell \" "
    "\n\t\tIF OK"
    "\n\t\t\tDO {P}_CREA"
    "\n\t\tELSE"
    "\n\t\t\tDO PAUSE WITH \"Press Return to Quit\""
    "\n\t\t\tQUIT"
    "\n\t\tENDIF"
    "\n\tENDIF"
    "\n\t";

// PROCEDURE <prefix>_FILE: checks the database (and memo) file, opens it and
// its index.
constexpr const char* kFileProcedureHead =
    "\nPROCEDURE {P}_FILE\t\t&& check files exist\n"
    "\n\tIF .NOT. FILE (\"{N}.DBF\")"
    "\n\t\tDO PAUSE WITH \"Warning The DBF File is MISSING \"";
constexpr const char* kMemoFileCheck =
    "\n\tIF .NOT. FILE (\"{N}.{DBT}\")"
    "\n\t\tDO PAUSE WITH \"Warning MEMO File is MISSING \"";
constexpr const char* kFileProcedureTail =
    "\n\tUSE {N}.DBF"
    "\n\tIF .NOT. FILE (\"{N}.{NDX}\")"
    "\n\t\tDO {P}_NDX"
    "\n\tENDIF"
    "\n\t"
    "\n\tSET INDEX TO {N}.{NDX}"
    "\n\t";

// PROCEDURE <prefix>_CREA: builds an empty database of this structure from
// the TALVENOR template, one template record per field.
constexpr const char* kCreateProcedureHead =
    "\nPROCEDURE {P}_CREA\t\t&& create dbf\n"
    "\n\tIF .NOT. FILE (\"TALVENOR.DBF\")"
    "\n*\t\tTALVENOR.DBF  template is  NOTHING  Special"
    "\n*\t\tIt is and Structure EXTENDED : used by dbase"
    "\n*\t\tto build a new dBase iii Structure per your needs"
    "\n\t\tDO PAUSE WITH \"TALVENOR.DBF TEMPLATE NOT AVAILABLE\""
    "\n\t\tQUIT"
    "\n\tENDIF"
    "\n\t"
    "\n\tUSE TALVENOR"
    "\n\tZAP";
constexpr const char* kCreateProcedureTail =
    "\n\tCREATE {N}.DBF FROM TALVENOR.DBF"
    "\n\tZAP"
    "\n\tUSE";

// PROCEDURE <prefix>_NDX: builds the index file on the index field.
constexpr const char* kIndexProcedureHead =
    "\nPROCEDURE {P}_NDX\t\t&& Re-Index routine\n"
    "\n\t@ 24,00 CLEAR"
    "\n\t@ 24,35 SAY \"RE-INDEXING\"";
constexpr const char* kIndexProcedureTail =
    "\n\t@ 24,00 CLEAR";

// PROCEDURE <prefix>_PACK: packs the database when a record was deleted
// during the run.
constexpr const char* kPackProcedure =
    "\nPROCEDURE {P}_PACK\t\t&& Pack if Required\n"
    "\n\tIF {P}_DFLAG\t\t&& Delete Flag"
    "\n\t\t@ 23,00 CLEAR"
    "\n\t\t@ 24,30 SAY \"Packing Deleted Records\""
    "\n\t\tPACK"
    "\n\t\t@ 23,00 CLEAR"
    "\n\tENDIF";

void write_menu_case(const GeneratorContext& ctx, const MenuCase& c) {
  ctx.out.emit("\n\t\t\tCASE MENU_SEL = \"%c\"", c.letter);
  ctx.write_block(c.action);
  ctx.out.write("\n");
}

}  // namespace

void write_main_procedure(const GeneratorContext& ctx) {
  const bool memo_case = ctx.harbour() && ctx.memo_field_count != 0;
  ctx.out.separator();
  ctx.write_block(kMainProcedureHead);
  ctx.write_block(memo_case ? kMainMenuWithMemo : kMainMenu);
  ctx.write_block(kMainMenuBar);
  for (const MenuCase& c : kMainMenuCases) write_menu_case(ctx, c);
  if (memo_case) write_menu_case(ctx, kMemoMenuCase);
  ctx.write_block(kMainProcedureTail);
}

void write_file_procedure(const GeneratorContext& ctx) {
  ctx.out.separator();
  ctx.write_block(kFileProcedureHead);
  ctx.write_block(kOfferNewDatabase);
  if (ctx.memo_field_count != 0) {
    ctx.write_block(kMemoFileCheck);
    ctx.write_block(kOfferNewDatabase);
  }
  ctx.write_block(kFileProcedureTail);
}

void write_create_procedure(const GeneratorContext& ctx) {
  ctx.out.separator();
  ctx.write_block(kCreateProcedureHead);
  for (int i = 1; i <= ctx.field_count(); ++i) {
    const FieldDescriptor& f = ctx.field(i);
    ctx.out.emit("\n\tAPPEND BLANK"
                 "\n\tREPLACE FIELD_NAME WITH \"%s\""
                 "\n\tREPLACE FIELD_TYPE WITH \"%c\""
                 "\n\tREPLACE FIELD_LEN  WITH %d"
                 "\n\tREPLACE FIELD_DEC  WITH %d",
                 f.name, f.type, f.length, f.decimals);
  }
  ctx.write_block(kCreateProcedureTail);
}

void write_index_procedure(const GeneratorContext& ctx) {
  ctx.out.separator();
  ctx.write_block(kIndexProcedureHead);
  ctx.out.emit("\n\tINDEX ON %s->%s", ctx.name(), ctx.field(ctx.index_field).name);
  ctx.write_block(" TO {N}.{NDX}");
  ctx.write_block(kIndexProcedureTail);
}

void write_pack_procedure(const GeneratorContext& ctx) {
  ctx.out.separator();
  ctx.write_block(kPackProcedure);
}

void write_main_loop_and_file_procedures(const GeneratorContext& ctx) {
  write_main_procedure(ctx);
  write_file_procedure(ctx);
  write_create_procedure(ctx);
  write_index_procedure(ctx);
  write_pack_procedure(ctx);
}

}  // namespace talvenor
