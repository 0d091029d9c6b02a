#include "generator/generic_sections.h"

namespace talvenor {

namespace {

// The comment lines that announce the generic routines.
constexpr const char* kGenericComment =
    "\n*"
    "\n*\t\tThe  Following  Routines are  Generic"
    "\n*\t\tAnd common to Multi-database programs"
    "\n*";

// PROCEDURE TOP: goes to the first record.
constexpr const char* kTopProcedure =
    "\nPROCEDURE TOP\t\t&& Top of File\n"
    "\n\t@ 23,00 CLEAR"
    "\n\t@ 23,35 SAY \"SEARCHING\""
    "\n\tGOTO TOP";

// PROCEDURE NEXT: moves one record on, stopping at the last.
constexpr const char* kNextProcedure =
    "\nPROCEDURE NEXT\t\t&& Next Record\n"
    "\n\tIF RECCOUNT() = 0"
    "\n\t\tDO PAUSE WITH \"DataBase is Empty\""
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n\t"
    "\n\t@ 23,00 CLEAR"
    "\n\t@ 23,35 SAY \"SEARCHING\""
    "\n\tIF EOF()"
    "\n\t\tSKIP -1"
    "\n\tENDIF"
    "\n\tSKIP"
    "\n\tIF EOF()"
    "\n\t\t@ 24,00 CLEAR"
    "\n\t\tDO PAUSE WITH \"Last Record  / Press Return\""
    "\n\t\t@ 24,00 CLEAR"
    "\n\t\tGOTO BOTTOM"
    "\n\tENDIF";

// PROCEDURE BACK: moves one record back, stopping at the first.
constexpr const char* kBackProcedure =
    "\nPROCEDURE BACK\t\t&& Prior Record\n"
    "\n\t@ 23,00 CLEAR"
    "\n\t@ 23,35 SAY \"SEARCHING\""
    "\n\tIF BOF()"
    "\n\t\t@ 24,00 CLEAR"
    "\n\t\tDO PAUSE WITH \"First Record  / Press Return\""
    "\n\t\t@ 24,00 CLEAR"
    "\n\t\tGOTO TOP"
    "\n\tELSE"
    "\n\t\tSKIP -1"
    "\n\tENDIF";

// PROCEDURE LAST (as the dialect names it): goes to the last record.
constexpr const char* kLastProcedure =
    "\nPROCEDURE {LAST}\t\t&& Last Record in File\n"
    "\n\t@ 23,00 CLEAR"
    "\n\t@ 23,35 SAY \"SEARCHING\""
    "\n\tGOTO BOTTOM";

// PROCEDURE MENU_BAR: reads one of the menu letters on row 23.
constexpr const char* kMenuBarProcedure =
    "\nPROCEDURE MENU_BAR\t\t\t&& Support Routine"
    "\nPARAMETER {MENU_OPTION} , {MENU_SEL}\n"
    "\n\t@ 23,00 CLEAR"
    "\n\t{MENU_LOCAL} = \" \""
    "\n\tDO WHILE .NOT. {MENU_LOCAL}${MENU_SEL}"
    "\n\t\t{MENU_LOCAL} = \" \""
    "\n\t\t@ 23,01 SAY {MENU_OPTION}  GET {MENU_LOCAL} PICTURE \"!\""
    "\n\t\tREAD"
    "\n\tENDDO"
    "\n\t{MENU_SEL} = {MENU_LOCAL}";

// PROCEDURE PAUSE: rings the bell and waits for a key under a centred message.
constexpr const char* kPauseProcedure =
    "\nPROCEDURE PAUSE\t\t&& Support Routine"
    "\nPARAMETER {MESSAGE}\n"
    "\n\tIF LEN({MESSAGE}) = 0"
    "\n\t\t {MESSAGE} = \"Press Enter to Continue\""
    "\n\tENDIF"
    "\n\t{STR_DUMMY} = LEN({MESSAGE})"
    "\n\t{STR_DUMMY} = ((80 - ({STR_DUMMY})) / 2)"
    "\n\t@ 24,00"
    "\n\t?? CHR(7)"
    "\n\t@ 24,00 CLEAR"
    "\n\t@ 23,79"
    "\n\tWAIT (SPACE({STR_DUMMY}) + {MESSAGE})"
    "\n\t@ 24,00 CLEAR";

// PROCEDURE CONFIRM: rings the bell and reads OK under a centred message.
constexpr const char* kConfirmProcedure =
    "\nPROCEDURE CONFIRM\t\t&& Support Routine"
    "\nPARAMETER {CON_MESSAGE}\n"
    "\n\tIF LEN({CON_MESSAGE}) = 0"
    "\n\t\t{CON_MESSAGE} = \"Please Confirm \""
    "\n\tENDIF"
    "\n\t{STR_DUMMY} = LEN({CON_MESSAGE})"
    "\n\t{STR_DUMMY} = ((80 - ({STR_DUMMY})) / 2)"
    "\n\t@ 24,00"
    "\n\t?? CHR(7)"
    "\n\t@ 24,00 CLEAR"
    "\n\t@ 24,{STR_DUMMY} SAY {CON_MESSAGE} GET {OK} PICTURE \"@L\""
    "\n\tREAD";

// PROCEDURE SERVICE: hands typed commands to DOS until EXIT.
constexpr const char* kServiceProcedure =
    "\nPROCEDURE SERVICE\t\t&& Dos Service\n"
    "\n\t{OK} = .T."
    "\n\tDO WHILE {OK}"
    "\n\t\tCLEAR"
    "\n\t\t{M_COMMAND} = SPACE(60)"
    "\n\t\t@ 0, 0 SAY \"Simple Dos Service    Type EXIT to return\""
    "\n\t\t@ 2,1 GET {M_COMMAND}"
    "\n\t\tREAD"
    "\n\t\tIF \"EXIT\"$(UPPER({M_COMMAND}))"
    "\n\t\t\t{OK} = .F."
    "\n\t\tELSE"
    "{RUN_COMMAND}"
    "\n\t\tENDIF"
    "\n\tENDDO";

// PROCEDURE REPORTS: prints a report form, if there is one.
constexpr const char* kReportsProcedure =
    "\nPROCEDURE REPORTS\t\t&& Report Module"
    "\nPARAMETER {REPORT_FRM}\n"
    "\n\tIF .NOT. FILE ({REPORT_FRM})"
    "\n\t\tDO PAUSE WITH \"REPORT FILE \" + {REPORT_FRM} + \" NOT FOUND\""
    "\n\tELSE"
    "\n\t\tSET CONSOLE OFF"
    "\n\t\tREPORT FORM &{REPORT_FRM} TO PRINT"
    "\n\t\tSET CONSOLE ON"
    "\n\tENDIF";

// PROCEDURE LABELS: prints a label form, if there is one.
constexpr const char* kLabelsProcedure =
    "\nPROCEDURE LABELS\t\t&& Labels Module"
    "\nPARAMETER {LABEL_LBL}\n"
    "\n\tIF .NOT. FILE ({LABEL_LBL})"
    "\n\t\tDO PAUSE WITH \"LABEL FILE \" + {LABEL_LBL} + \" NOT FOUND\""
    "\n\tELSE"
    "\n\t\tSET CONSOLE OFF"
    "\n\t\tLABEL FORM &{LABEL_LBL} SAMPLE TO PRINT"
    "\n\t\tSET CONSOLE ON"
    "\n\tENDIF";

// Where no printer may be there, Report and Label print into NAME.PRN beside
// the table when there is none (the form's name, its extension PRN in the
// same case), and say where they printed; a label sample is for a printer.
// Each prints into a file first (for the printer, a file of its own in the
// temporary folder), which PRINTOUT_DONE turns into UTF-8 and, for the
// printer, sends as one job. Each goes through the table from its first
// record as a long piece of work (WORK_BEGIN, RECORD_DONE): how far it is
// on the message line, Esc stops it, and what was printed is said.
constexpr const char* kReportsToPrinterOrFile =
    "\nPROCEDURE REPORTS\t\t&& Report Module"
    "\nPARAMETER {REPORT_FRM}\n"
    "\n\tIF .NOT. FILE ({REPORT_FRM})"
    "\n\t\tDO PAUSE WITH \"REPORT FILE \" + {REPORT_FRM} + \" NOT FOUND\""
    "\n\tELSE"
    "\n\t\t{PRINT_JOB} = PRINTER_THERE()"
    "\n\t\t{PRINT_FILE} = IIF({PRINT_JOB}, PRINTOUT_TEMP({REPORT_FRM}), PRINTOUT_NAME({REPORT_FRM}))"
    "\n\t\tWORK_BEGIN(LASTREC())\t&&\tFrom the first record, as far as Esc lets it go"
    "\n\t\tSET CONSOLE OFF"
    "\n\t\tREPORT FORM &{REPORT_FRM} TO FILE ({PRINT_FILE}) REST WHILE RECORD_DONE()"
    "\n\t\tPRINTOUT_DONE({PRINT_FILE}, {PRINT_JOB})"
    "\n\t\tSET CONSOLE ON"
    "\n\t\tIF {PRINT_JOB}"
    "\n\t\t\tDO PAUSE WITH WORK_STOPPED() + \"The report went to the printer\""
    "\n\t\tELSE"
    "\n\t\t\tDO PAUSE WITH WORK_STOPPED() + \"No printer: the report is in \" + {PRINT_FILE}"
    "\n\t\tENDIF"
    "\n\tENDIF";
constexpr const char* kLabelsToPrinterOrFile =
    "\nPROCEDURE LABELS\t\t&& Labels Module"
    "\nPARAMETER {LABEL_LBL}\n"
    "\n\tIF .NOT. FILE ({LABEL_LBL})"
    "\n\t\tDO PAUSE WITH \"LABEL FILE \" + {LABEL_LBL} + \" NOT FOUND\""
    "\n\tELSE"
    "\n\t\t{PRINT_JOB} = PRINTER_THERE()"
    "\n\t\t{PRINT_FILE} = IIF({PRINT_JOB}, PRINTOUT_TEMP({LABEL_LBL}), PRINTOUT_NAME({LABEL_LBL}))"
    "\n\t\tWORK_BEGIN(LASTREC())\t&&\tFrom the first record, as far as Esc lets it go"
    "\n\t\tSET CONSOLE OFF"
    "\n\t\tIF {PRINT_JOB}"
    "\n\t\t\t{LBL_DATA} = HB_MEMOREAD({LABEL_LBL})\t&&\tHeight, width, margin, lines and spaces between, across"
    "\n\t\t\t{OK} = .T."
    "\n\t\t\tDO WHILE {OK}\t\t&&\tA sample to line the labels up, each a job of its own"
    "\n\t\t\t\tSET PRINTER ON"
    "\n\t\t\t\tFOR {LBL_LINE} = 1 TO BIN2W(SUBSTR({LBL_DATA}, 62, 2))"
    "\n\t\t\t\t\t?? SPACE(BIN2W(SUBSTR({LBL_DATA}, 66, 2))) + REPLICATE(REPLICATE(\"*\", BIN2W(SUBSTR({LBL_DATA}, 64, 2))) + ;"
    "\n\t\t\t\t\t\tSPACE(BIN2W(SUBSTR({LBL_DATA}, 70, 2))), MAX(1, BIN2W(SUBSTR({LBL_DATA}, 72, 2))) - 1) + ;"
    "\n\t\t\t\t\t\tREPLICATE(\"*\", BIN2W(SUBSTR({LBL_DATA}, 64, 2))) + CHR(10)"
    "\n\t\t\t\tNEXT"
    "\n\t\t\t\t?? REPLICATE(CHR(10), BIN2W(SUBSTR({LBL_DATA}, 68, 2)))"
    "\n\t\t\t\tSET PRINTER OFF"
    "\n\t\t\t\tSET PRINTER TO"
    "\n\t\t\t\t{OK} = .F.\t\t&&\tMore only on a typed Y"
    "\n\t\t\t\tDO CONFIRM WITH \"Do you want more samples? \""
    "\n\t\t\tENDDO"
    "\n\t\tENDIF"
    "\n\t\tLABEL FORM &{LABEL_LBL} TO FILE ({PRINT_FILE}) REST WHILE RECORD_DONE()"
    "\n\t\tPRINTOUT_DONE({PRINT_FILE}, {PRINT_JOB})"
    "\n\t\tSET CONSOLE ON"
    "\n\t\tIF {PRINT_JOB}"
    "\n\t\t\tDO PAUSE WITH WORK_STOPPED() + \"The labels went to the printer\""
    "\n\t\tELSE"
    "\n\t\t\tDO PAUSE WITH WORK_STOPPED() + \"No printer: the labels are in \" + {PRINT_FILE}"
    "\n\t\tENDIF"
    "\n\tENDIF";

// PROCEDURE EXTN_NAME: asks for a file name, NONAME when none is typed; in
// the dialect's picture (dBASE III Plus's makes it upper case, for DOS).
constexpr const char* kExtnNameProcedure =
    "\nPROCEDURE EXTN_NAME\t\t&& External Name"
    "\nPARAMETER {UT_NAME}\n"
    "\n\t@ 24,00 CLEAR"
    "\n\t@ 24,30 SAY \"FILE NAME => \" GET {UT_NAME}\tPICTURE \"{FILE_NAME_PICTURE}\""
    "\n\tREAD"
    "\n\tIF \"\" = TRIM({UT_NAME})"
    "\n\t\t{UT_NAME} = \"NONAME\""
    "\n\tENDIF"
    "\n";

// PROCEDURE MEMO_WINDOW (with a memo window; not MEMO_EDIT, the Edit of a
// table whose name begins with MEMO): a memo's text in a window. Ctrl+W keeps what
// was typed, Esc leaves the text as it was; the line breaks that the window
// adds or drops by itself count as no change. The window turns each tab
// into spaces as it reads a text, and gives every line the end CR LF as it
// writes one: a memo with a tab (or the window's own mark of a soft line
// break), or with lines ended otherwise (a CR or an LF alone), is only
// shown, so that nothing of it changes; one that holds binary data (a
// picture, an object) is not shown at all.
constexpr const char* kMemoWindowProcedure =
    "\nPROCEDURE MEMO_WINDOW\t\t&& Memo Window"
    "\nPARAMETER {MEMO_NAME} , {MEMO_TEXT}\n"
    "\n\t@ 23,00 CLEAR"
    "\n\tIF MEMO_BINARY({MEMO_TEXT})"
    "\n\t\tDO PAUSE WITH {MEMO_NAME} + \" holds binary data (\" + LTRIM(STR(LEN({MEMO_TEXT}))) + \" bytes): not shown, never changed\""
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n\tIF CHR(9) $ {MEMO_TEXT} .OR. CHR(141) $ {MEMO_TEXT}"
    "\n\t\t@ 23,01 SAY {MEMO_NAME} + \" :  tabs in it: shown only, not changed  /  Esc Leave\""
    "\n\t\tMEMOEDIT({MEMO_TEXT}, 02, 01, 21, 78, .F.)"
    "\n\t\t@ 23,00 CLEAR"
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n\t{MEMO_OLD} = STRTRAN({MEMO_TEXT}, CHR(13) + CHR(10), \"\")"
    "\n\tIF CHR(13) $ {MEMO_OLD} .OR. CHR(10) $ {MEMO_OLD}\t&&\tA line ended by a CR or an LF alone"
    "\n\t\t@ 23,01 SAY {MEMO_NAME} + \" :  line ends of its own: shown only, not changed  /  Esc Leave\""
    "\n\t\tMEMOEDIT({MEMO_TEXT}, 02, 01, 21, 78, .F.)"
    "\n\t\t@ 23,00 CLEAR"
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n\t@ 23,01 SAY {MEMO_NAME} + \" :  Ctrl+W Save  /  Esc Leave Unchanged\""
    "\n\t{MEMO_NEW} = MEMOEDIT({MEMO_TEXT}, 02, 01, 21, 78, .T.)"
    "\n\t{MEMO_NEW} = STRTRAN(STRTRAN({MEMO_NEW}, CHR(13) + CHR(10), CHR(10)), CHR(141) + CHR(10), \"\")"
    "\n\t{MEMO_OLD} = STRTRAN(STRTRAN({MEMO_TEXT}, CHR(13) + CHR(10), CHR(10)), CHR(141) + CHR(10), \"\")"
    "\n\tIF .NOT. ({MEMO_NEW} == {MEMO_OLD})"
    "\n\t\t{MEMO_TEXT} = STRTRAN({MEMO_NEW}, CHR(10), CHR(13) + CHR(10))"
    "\n\tENDIF"
    "\n\t@ 23,00 CLEAR";

// FUNCTION MEMO_BINARY (with a memo window): a memo with a control byte
// that no text holds (a tab, a line break and a form feed aside) is data.
constexpr const char* kMemoBinaryFunction =
    "\nFUNCTION MEMO_BINARY\t\t&& Support Routine"
    "\nPARAMETER {MEMO_TEXT}\n"
    "\n\tFOR {MEMO_BYTE} = 0 TO 31"
    "\n\t\tIF AT(CHR({MEMO_BYTE}), CHR(9) + CHR(10) + CHR(12) + CHR(13)) == 0 .AND. CHR({MEMO_BYTE}) $ {MEMO_TEXT}"
    "\n\t\t\tRETURN .T."
    "\n\t\tENDIF"
    "\n\tNEXT"
    "\n\tRETURN .F.";

// PROCEDURE SPARE: comment lines only, for the programmer to fill.
constexpr const char* kSpareProcedure =
    "\nPROCEDURE SPARE\t\t&& SPARE "
    "\n*"
    "\n*"
    "\n*";

// The generic sections in file order, each after its separator; SPARE ends
// them. Report and Label as the dialect prints.
const char* const* generic_sections(const GeneratorContext& ctx) {
  static constexpr const char* kSections[] = {
      kGenericComment,   kTopProcedure,     kNextProcedure,    kBackProcedure,
      kLastProcedure,    kMenuBarProcedure, kPauseProcedure,   kConfirmProcedure,
      kServiceProcedure, kReportsProcedure, kLabelsProcedure,  kExtnNameProcedure, nullptr};
  static constexpr const char* kSectionsPrintingIntoFiles[] = {
      kGenericComment,   kTopProcedure,           kNextProcedure,          kBackProcedure,
      kLastProcedure,    kMenuBarProcedure,       kPauseProcedure,         kConfirmProcedure,
      kServiceProcedure, kReportsToPrinterOrFile, kLabelsToPrinterOrFile,  kExtnNameProcedure,
      nullptr};
  return ctx.dialect.prints_into_a_file_without_a_printer ? kSectionsPrintingIntoFiles : kSections;
}

}  // namespace

void write_generic_procedures(const GeneratorContext& ctx) {
  for (const char* const* section = generic_sections(ctx); *section != nullptr; ++section) {
    ctx.separator();
    ctx.print(*section, {{"FILE_NAME_PICTURE", ctx.dialect.file_name_picture},
                         Slot::text_with_slots("RUN_COMMAND", ctx.dialect.run_command)});
  }
  if (ctx.view.memo_window()) {
    for (const char* routine : {kMemoWindowProcedure, kMemoBinaryFunction}) {
      ctx.separator();
      ctx.print(routine);
    }
  }
  // The dialect's routines, then those of the table's sharing, in the
  // dialect's words, then those of where the table is.
  for (const char* const* list : {ctx.dialect.support_routines, ctx.view.sharing->routines,
                                  ctx.view.shared_routines, ctx.view.location->routines}) {
    for (const char* const* routine = list; *routine != nullptr; ++routine) {
      ctx.separator();
      ctx.print(*routine);
    }
  }
  ctx.separator();
  ctx.print(kSpareProcedure);
}

}  // namespace talvenor
