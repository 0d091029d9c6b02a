#include "generator/main_loop_sections.h"

namespace talvenor {

void write_main_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_MAIN: draws the form, then shows a record and runs a menu choice until Quit.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_MAIN\t\t&&\t Main Body", ctx.prefix());
  ctx.out.emit("\n\t");
  ctx.out.emit("\n\tCLEAR");
  ctx.out.emit("\n\tDO %s_SCRN\t\t&&\tDisplay to Screen", ctx.prefix());
  ctx.out.emit("\n\t%s_DONE = .F.\t\t&&\tLocal Flag variable", ctx.prefix());
  ctx.out.emit("\n\tDO WHILE .NOT. %s_DONE", ctx.prefix());
  ctx.out.emit("\n\t\tDO %s_VIN\t&&\tSwap Var IN from dbf", ctx.prefix());
  ctx.out.emit("\n\t\tDO %s_GET\t&&\tSee Next Line", ctx.prefix());
  ctx.out.emit("\n\t\tCLEAR GETS\t&&\tDisplay data inverse on screen");
  ctx.out.emit("\n");
  ctx.out.emit("\n\t\tMENU_OPTION = \"| Quit | Add | Edit | Delete | Seek | Top \"");
  ctx.out.emit("\n\t\tMENU_OPTION = MENU_OPTION + \"| Next | Back | Last | Util | \"");
  ctx.out.emit("\n\t\tMENU_SEL = \"QAEDSTNBLU\"");
  ctx.out.emit("\n");
  ctx.out.emit("\n\t\tDO MENU_BAR WITH MENU_OPTION , MENU_SEL");
  ctx.out.emit("\n");
  ctx.out.emit("\n\t\tDO CASE");
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\t\tCASE MENU_SEL = \"Q\"");
  ctx.out.emit("\n\t\t\t\t%s_DONE = .T.", ctx.prefix());
  ctx.out.emit("\n\t\t\t\tLOOP");
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\t\tCASE MENU_SEL = \"A\"");
  ctx.out.emit("\n\t\t\t\tDO %s_ADD", ctx.prefix());
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\t\tCASE MENU_SEL = \"E\"");
  ctx.out.emit("\n\t\t\t\tDO %s_EDIT", ctx.prefix());
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\t\tCASE MENU_SEL = \"D\"");
  ctx.out.emit("\n\t\t\t\tDO %s_DEL", ctx.prefix());
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\t\tCASE MENU_SEL = \"T\"");
  ctx.out.emit("\n\t\t\t\tDO TOP");
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\t\tCASE MENU_SEL = \"N\"");
  ctx.out.emit("\n\t\t\t\tDO NEXT");
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\t\tCASE MENU_SEL = \"B\"");
  ctx.out.emit("\n\t\t\t\tDO BACK");
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\t\tCASE MENU_SEL = \"L\"");
  ctx.out.emit("\n\t\t\t\tDO LAST");
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\t\tCASE MENU_SEL = \"S\"");
  ctx.out.emit("\n\t\t\t\tDO %s_SEEK", ctx.prefix());
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\t\tCASE MENU_SEL = \"U\"");
  ctx.out.emit("\n\t\t\t\tDO %s_UTIL", ctx.prefix());
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\tENDCASE");
  ctx.out.emit("\n\tENDDO");
  ctx.out.emit("\n\t");
}

namespace {

// The rest of a missing-file check: both checks offer a new, empty database
// or the end of the program.
void write_offer_new_database(const GeneratorContext& ctx) {
  ctx.out.emit("\n\t\tDO CONFIRM WITH \"Create New Database Shell \" ");
  ctx.out.emit("\n\t\tIF OK");
  ctx.out.emit("\n\t\t\tDO %s_CREA", ctx.prefix());
  ctx.out.emit("\n\t\tELSE");
  ctx.out.emit("\n\t\t\tDO PAUSE WITH \"Press Return to Quit\"");
  ctx.out.emit("\n\t\t\tQUIT");
  ctx.out.emit("\n\t\tENDIF");
  ctx.out.emit("\n\tENDIF");
  ctx.out.emit("\n\t");
}

}  // namespace

void write_file_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_FILE: checks the database (and memo) file, opens it and its index.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_FILE\t\t&& check files exist\n", ctx.prefix());
  ctx.out.emit("\n\tIF .NOT. FILE (\"%s.DBF\")", ctx.name());
  ctx.out.emit("\n\t\tDO PAUSE WITH \"Warning The DBF File is MISSING \"");
  write_offer_new_database(ctx);
  if (ctx.memo_field_count != 0) {
    ctx.out.emit("\n\tIF .NOT. FILE (\"%s.DBT\")", ctx.name());
    ctx.out.emit("\n\t\tDO PAUSE WITH \"Warning MEMO File is MISSING \"");
    write_offer_new_database(ctx);
  }
  ctx.out.emit("\n\tUSE %s.DBF", ctx.name());
  ctx.out.emit("\n\tIF .NOT. FILE (\"%s.NDX\")", ctx.name());
  ctx.out.emit("\n\t\tDO %s_NDX", ctx.prefix());
  ctx.out.emit("\n\tENDIF");
  ctx.out.emit("\n\t");
  ctx.out.emit("\n\tSET INDEX TO %s.NDX", ctx.name());
  ctx.out.emit("\n\t");
}

void write_create_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_CREA: builds an empty database of this structure from the TALVENOR template.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_CREA\t\t&& create dbf\n", ctx.prefix());
  ctx.out.emit("\n\tIF .NOT. FILE (\"TALVENOR.DBF\")");
  ctx.out.emit("\n*\t\tTALVENOR.DBF  template is  NOTHING  Special");
  ctx.out.emit("\n*\t\tIt is and Structure EXTENDED : used by dbase");
  ctx.out.emit("\n*\t\tto build a new dBase iii Structure per your needs");
  ctx.out.emit("\n\t\tDO PAUSE WITH \"TALVENOR.DBF TEMPLATE NOT AVAILABLE\"");
  ctx.out.emit("\n\t\tQUIT");
  ctx.out.emit("\n\tENDIF");
  ctx.out.emit("\n\t");
  ctx.out.emit("\n\tUSE TALVENOR");
  ctx.out.emit("\n\tZAP");
  for (int i = 1; i <= ctx.field_count(); ++i) {
    const FieldDescriptor& f = ctx.field(i);
    // Length and decimal count are byte values 0 to 255, never negative.
    ctx.out.emit("\n\tAPPEND BLANK");
    ctx.out.emit("\n\tREPLACE FIELD_NAME WITH \"%s\"", f.name);
    ctx.out.emit("\n\tREPLACE FIELD_TYPE WITH \"%c\"", f.type);
    ctx.out.emit("\n\tREPLACE FIELD_LEN  WITH %d", static_cast<int>(f.length));
    ctx.out.emit("\n\tREPLACE FIELD_DEC  WITH %d", static_cast<int>(f.decimals));
  }
  ctx.out.emit("\n\tCREATE %s FROM TALVENOR.DBF", ctx.database_file_name.c_str());
  ctx.out.emit("\n\tZAP");
  ctx.out.emit("\n\tUSE");
}

void write_index_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_NDX: builds the index file on the index field.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_NDX\t\t&& Re-Index routine\n", ctx.prefix());
  ctx.out.emit("\n\t@ 24,00 CLEAR");
  ctx.out.emit("\n\t@ 24,35 SAY \"RE-INDEXING\"");
  ctx.out.emit("\n\tINDEX ON %s->%s TO %s.NDX", ctx.name(),
               ctx.field(ctx.index_field).name, ctx.name());
  ctx.out.emit("\n\t@ 24,00 CLEAR");
}

void write_pack_procedure(const GeneratorContext& ctx) {
  // PROCEDURE <prefix>_PACK: packs the database when a record was deleted during the run.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_PACK\t\t&& Pack if Required\n", ctx.prefix());
  ctx.out.emit("\n\tIF %s_DFLAG\t\t&& Delete Flag", ctx.prefix());
  ctx.out.emit("\n\t\t@ 23,00 CLEAR");
  ctx.out.emit("\n\t\t@ 24,30 SAY \"Packing Deleted Records\"");
  ctx.out.emit("\n\t\tPACK");
  ctx.out.emit("\n\t\t@ 23,00 CLEAR");
  ctx.out.emit("\n\tENDIF");
}

void write_main_loop_and_file_procedures(const GeneratorContext& ctx) {
  write_main_procedure(ctx);
  write_file_procedure(ctx);
  write_create_procedure(ctx);
  write_index_procedure(ctx);
  write_pack_procedure(ctx);
}

}  // namespace talvenor
