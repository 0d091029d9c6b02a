#include "generator/generic_sections.h"

namespace talvenor {

namespace {

void write_generic_comment_block(ProgramWriter& out) {
  // The comment lines that announce the generic routines.
  out.separator();
  out.emit("\n*");
  out.emit("\n*\t\tThe  Following  Routines are  Generic");
  out.emit("\n*\t\tAnd common to Multi-database programs");
  out.emit("\n*");
}

void write_top_procedure(ProgramWriter& out) {
  // PROCEDURE TOP: goes to the first record.
  out.separator();
  out.emit("\nPROCEDURE TOP\t\t&& Top of File\n");
  out.emit("\n\t@ 23,00 CLEAR");
  out.emit("\n\t@ 23,35 SAY \"SEARCHING\"");
  out.emit("\n\tGOTO TOP");
}

void write_next_procedure(ProgramWriter& out) {
  // PROCEDURE NEXT: moves one record on, stopping at the last.
  out.separator();
  out.emit("\nPROCEDURE NEXT\t\t&& Next Record\n");
  out.emit("\n\tIF RECCOUNT() = 0");
  out.emit("\n\t\tDO PAUSE WITH \"DataBase is Empty\"");
  out.emit("\n\t\tRETURN");
  out.emit("\n\tENDIF");
  out.emit("\n\t");
  out.emit("\n\t@ 23,00 CLEAR");
  out.emit("\n\t@ 23,35 SAY \"SEARCHING\"");
  out.emit("\n\tIF EOF()");
  out.emit("\n\t\tSKIP -1");
  out.emit("\n\tENDIF");
  out.emit("\n\tSKIP");
  out.emit("\n\tIF EOF()");
  out.emit("\n\t\t@ 24,00 CLEAR");
  out.emit("\n\t\tDO PAUSE WITH \"Last Record  / Press Return\"");
  out.emit("\n\t\t@ 24,00 CLEAR");
  out.emit("\n\t\tGOTO BOTTOM");
  out.emit("\n\tENDIF");
}

void write_back_procedure(ProgramWriter& out) {
  // PROCEDURE BACK: moves one record back, stopping at the first.
  out.separator();
  out.emit("\nPROCEDURE BACK\t\t&& Prior Record\n");
  out.emit("\n\t@ 23,00 CLEAR");
  out.emit("\n\t@ 23,35 SAY \"SEARCHING\"");
  out.emit("\n\tIF BOF()");
  out.emit("\n\t\t@ 24,00 CLEAR");
  out.emit("\n\t\tDO PAUSE WITH \"First Record  / Press Return\"");
  out.emit("\n\t\t@ 24,00 CLEAR");
  out.emit("\n\t\tGOTO TOP");
  out.emit("\n\tELSE");
  out.emit("\n\t\tSKIP -1");
  out.emit("\n\tENDIF");
}

void write_last_procedure(ProgramWriter& out) {
  // PROCEDURE LAST: goes to the last record.
  out.separator();
  out.emit("\nPROCEDURE LAST\t\t&& Last Record in File\n");
  out.emit("\n\t@ 23,00 CLEAR");
  out.emit("\n\t@ 23,35 SAY \"SEARCHING\"");
  out.emit("\n\tGOTO BOTTOM");
}

void write_menu_bar_procedure(ProgramWriter& out) {
  // PROCEDURE MENU_BAR: reads one of the menu letters on row 23.
  out.separator();
  out.emit("\nPROCEDURE MENU_BAR\t\t\t&& Support Routine");
  out.emit("\nPARAMETER MENU_OPTION , MENU_SEL\n");
  out.emit("\n\t@ 23,00 CLEAR");
  out.emit("\n\tMENU_LOCAL = \" \"");
  out.emit("\n\tDO WHILE .NOT. MENU_LOCAL$MENU_SEL");
  out.emit("\n\t\tMENU_LOCAL = \" \"");
  out.emit("\n\t\t@ 23,01 SAY MENU_OPTION ");
  out.emit(" GET MENU_LOCAL PICTURE \"!\"");
  out.emit("\n\t\tREAD");
  out.emit("\n\tENDDO");
  out.emit("\n\tMENU_SEL = MENU_LOCAL");
}

void write_pause_procedure(ProgramWriter& out) {
  // PROCEDURE PAUSE: rings the bell and waits for a key under a centred message.
  out.separator();
  out.emit("\nPROCEDURE PAUSE\t\t&& Support Routine");
  out.emit("\nPARAMETER MESSAGE\n");
  out.emit("\n\tIF LEN(MESSAGE) = 0");
  out.emit("\n\t\t MESSAGE = \"Press Enter to Continue\"");
  out.emit("\n\tENDIF");
  out.emit("\n\tSTR_DUMMY = LEN(MESSAGE)");
  out.emit("\n\tSTR_DUMMY = ((80 - (STR_DUMMY)) / 2)");
  out.emit("\n\t@ 24,00");
  out.emit("\n\t?? CHR(7)");
  out.emit("\n\t@ 24,00 CLEAR");
  out.emit("\n\t@ 23,79");
  out.emit("\n\tWAIT (SPACE(STR_DUMMY) + MESSAGE)");
  out.emit("\n\t@ 24,00 CLEAR");
}

void write_confirm_procedure(ProgramWriter& out) {
  // PROCEDURE CONFIRM: rings the bell and reads OK under a centred message.
  out.separator();
  out.emit("\nPROCEDURE CONFIRM\t\t&& Support Routine");
  out.emit("\nPARAMETER CON_MESSAGE\n");
  out.emit("\n\tIF LEN(CON_MESSAGE) = 0");
  out.emit("\n\t\tCON_MESSAGE = \"Please Confirm \"");
  out.emit("\n\tENDIF");
  out.emit("\n\tSTR_DUMMY = LEN(CON_MESSAGE)");
  out.emit("\n\tSTR_DUMMY = ((80 - (STR_DUMMY)) / 2)");
  out.emit("\n\t@ 24,00");
  out.emit("\n\t?? CHR(7)");
  out.emit("\n\t@ 24,00 CLEAR");
  out.emit("\n\t@ 24,STR_DUMMY SAY CON_MESSAGE GET OK PICTURE \"@L\"");
  out.emit("\n\tREAD");
}

void write_service_procedure(ProgramWriter& out) {
  // PROCEDURE SERVICE: hands typed commands to DOS until EXIT.
  out.separator();
  out.emit("\nPROCEDURE SERVICE\t\t&& Dos Service\n");
  out.emit("\n\tOK = .T.");
  out.emit("\n\tDO WHILE OK");
  out.emit("\n\t\tCLEAR");
  out.emit("\n\t\tM_COMMAND = SPACE(60)");
  out.emit("\n\t\t@ 0, 0 SAY \"Simple Dos Service    Type EXIT to return\"");
  out.emit("\n\t\t@ 2,1 GET M_COMMAND");
  out.emit("\n\t\tREAD");
  out.emit("\n\t\tIF \"EXIT\"$(UPPER(M_COMMAND))");
  out.emit("\n\t\t\tOK = .F.");
  out.emit("\n\t\tELSE");
  out.emit("\n\t\t\t! &M_COMMAND");
  out.emit("\n\t\tDO PAUSE WITH \"Press Return to Continue \"");
  out.emit("\n\t\tENDIF");
  out.emit("\n\tENDDO");
}

void write_reports_procedure(ProgramWriter& out) {
  // PROCEDURE REPORTS: prints a report form, if there is one.
  out.separator();
  out.emit("\nPROCEDURE REPORTS\t\t&& Report Module");
  out.emit("\nPARAMETER REPORT_FRM\n");
  out.emit("\n\tIF .NOT. FILE (REPORT_FRM)");
  out.emit("\n\t\tDO PAUSE WITH \"REPORT FILE \" + REPORT_FRM + \" NOT FOUND\"");
  out.emit("\n\tELSE");
  out.emit("\n\t\tSET CONSOLE OFF");
  out.emit("\n\t\tREPORT FORM &REPORT_FRM TO PRINT");
  out.emit("\n\t\tSET CONSOLE ON");
  out.emit("\n\tENDIF");
}

void write_labels_procedure(ProgramWriter& out) {
  // PROCEDURE LABELS: prints a label form, if there is one.
  out.separator();
  out.emit("\nPROCEDURE LABELS\t\t&& Labels Module");
  out.emit("\nPARAMETER LABEL_LBL\n");
  out.emit("\n\tIF .NOT. FILE (LABEL_LBL)");
  out.emit("\n\t\tDO PAUSE WITH \"LABEL FILE \" + LABEL_LBL + \" NOT FOUND\"");
  out.emit("\n\tELSE");
  out.emit("\n\t\tSET CONSOLE OFF");
  out.emit("\n\t\tLABEL FORM &LABEL_LBL SAMPLE TO PRINT");
  out.emit("\n\t\tSET CONSOLE ON");
  out.emit("\n\tENDIF");
}

void write_extn_name_procedure(ProgramWriter& out) {
  // PROCEDURE EXTN_NAME: asks for a file name, NONAME when none is typed.
  out.separator();
  out.emit("\nPROCEDURE EXTN_NAME\t\t&& External Name");
  out.emit("\nPARAMETER UT_NAME\n");
  out.emit("\n\t@ 24,00 CLEAR");
  out.emit("\n\t@ 24,30 SAY \"FILE NAME => \"");
  out.emit(" GET UT_NAME");
  out.emit("\tPICTURE \"!!!!!!!!!!!!\"");
  out.emit("\n\tREAD");
  out.emit("\n\tIF \"\" = TRIM(UT_NAME)");
  out.emit("\n\t\tUT_NAME = \"NONAME\"");
  out.emit("\n\tENDIF");
  out.emit("\n");
}

void write_spare_procedure(ProgramWriter& out) {
  // PROCEDURE SPARE: comment lines only, for the programmer to fill.
  out.separator();
  out.emit("\nPROCEDURE SPARE\t\t&& SPARE ");
  out.emit("\n*");
  out.emit("\n*");
  out.emit("\n*");
}

}  // namespace

void write_generic_procedures(const GeneratorContext& ctx) {
  write_generic_comment_block(ctx.out);
  write_top_procedure(ctx.out);
  write_next_procedure(ctx.out);
  write_back_procedure(ctx.out);
  write_last_procedure(ctx.out);
  write_menu_bar_procedure(ctx.out);
  write_pause_procedure(ctx.out);
  write_confirm_procedure(ctx.out);
  write_service_procedure(ctx.out);
  write_reports_procedure(ctx.out);
  write_labels_procedure(ctx.out);
  write_extn_name_procedure(ctx.out);
  write_spare_procedure(ctx.out);
}

}  // namespace talvenor
