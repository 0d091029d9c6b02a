#pragma once

// The procedures and functions that print the report and label forms, as
// program text with the program's slots ({REPORT_FRM}, {LABEL_LBL},
// {PRINT_FILE}, ...); a dialect's row names those it prints with.

namespace talvenor {

// PROCEDURE REPORTS: prints a report form, if there is one.
inline constexpr const char* kReportsProcedure =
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
inline constexpr const char* kLabelsProcedure =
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
inline constexpr const char* kReportsToPrinterOrFile =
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
    "\n\t\t{PRINTED} = PRINTOUT_DONE({PRINT_FILE}, {PRINT_JOB}, {REPORT_FRM})"
    "\n\t\tSET CONSOLE ON"
    "\n\t\tDO CASE"
    "\n\t\tCASE {PRINTED}"
    "\n\t\t\tDO PAUSE WITH WORK_STOPPED() + \"The report went to the printer\""
    "\n\t\tCASE {PRINT_JOB}"
    "\n\t\t\tDO PAUSE WITH WORK_STOPPED() + \"lpr failed: the report is in \" + PRINTOUT_NAME({REPORT_FRM})"
    "\n\t\tOTHERWISE"
    "\n\t\t\tDO PAUSE WITH WORK_STOPPED() + \"No printer: the report is in \" + PRINTOUT_NAME({REPORT_FRM})"
    "\n\t\tENDCASE"
    "\n\tENDIF";
inline constexpr const char* kLabelsToPrinterOrFile =
    "\nPROCEDURE LABELS\t\t&& Labels Module"
    "\nPARAMETER {LABEL_LBL}\n"
    "\n\tIF .NOT. FILE ({LABEL_LBL})"
    "\n\t\tDO PAUSE WITH \"LABEL FILE \" + {LABEL_LBL} + \" NOT FOUND\""
    "\n\tELSE"
    "\n\t\t{PRINT_JOB} = PRINTER_THERE()"
    "\n\t\t{PRINT_FILE} = IIF({PRINT_JOB}, PRINTOUT_TEMP({LABEL_LBL}), PRINTOUT_NAME({LABEL_LBL}))"
    "\n\t\tWORK_BEGIN(LASTREC())\t&&\tFrom the first record, as far as Esc lets it go"
    "\n\t\tIF {PRINT_JOB}"
    "\n\t\t\t{LBL_DATA} = HB_MEMOREAD({LABEL_LBL})\t&&\tHeight, width, margin, lines and spaces between, across"
    "\n\t\t\t{OK} = .T."
    "\n\t\t\tDO WHILE {OK}\t\t&&\tA sample to line the labels up, each a job of its own"
    "\n\t\t\t\t{LBL_SAMPLE} = \"\""
    "\n\t\t\t\tFOR {LBL_LINE} = 1 TO BIN2W(SUBSTR({LBL_DATA}, 62, 2))"
    "\n\t\t\t\t\t{LBL_SAMPLE} = {LBL_SAMPLE} + SPACE(BIN2W(SUBSTR({LBL_DATA}, 66, 2))) + ;"
    "\n\t\t\t\t\t\tREPLICATE(REPLICATE(\"*\", BIN2W(SUBSTR({LBL_DATA}, 64, 2))) + ;"
    "\n\t\t\t\t\t\tSPACE(BIN2W(SUBSTR({LBL_DATA}, 70, 2))), MAX(1, BIN2W(SUBSTR({LBL_DATA}, 72, 2))) - 1) + ;"
    "\n\t\t\t\t\t\tREPLICATE(\"*\", BIN2W(SUBSTR({LBL_DATA}, 64, 2))) + CHR(10)"
    "\n\t\t\t\tNEXT"
    "\n\t\t\t\t{OK} = .F.\t\t&&\tMore only on a typed Y"
    "\n\t\t\t\tIF PRINTER_JOB({LBL_SAMPLE} + REPLICATE(CHR(10), BIN2W(SUBSTR({LBL_DATA}, 68, 2))))"
    "\n\t\t\t\t\tDO CONFIRM WITH \"Do you want more samples? \""
    "\n\t\t\t\tELSE"
    "\n\t\t\t\t\tDO PAUSE WITH \"lpr failed: no sample printed\""
    "\n\t\t\t\tENDIF"
    "\n\t\t\tENDDO"
    "\n\t\tENDIF"
    "\n\t\tSET CONSOLE OFF"
    "\n\t\tLABEL FORM &{LABEL_LBL} TO FILE ({PRINT_FILE}) REST WHILE RECORD_DONE()"
    "\n\t\t{PRINTED} = PRINTOUT_DONE({PRINT_FILE}, {PRINT_JOB}, {LABEL_LBL})"
    "\n\t\tSET CONSOLE ON"
    "\n\t\tDO CASE"
    "\n\t\tCASE {PRINTED}"
    "\n\t\t\tDO PAUSE WITH WORK_STOPPED() + \"The labels went to the printer\""
    "\n\t\tCASE {PRINT_JOB}"
    "\n\t\t\tDO PAUSE WITH WORK_STOPPED() + \"lpr failed: the labels are in \" + PRINTOUT_NAME({LABEL_LBL})"
    "\n\t\tOTHERWISE"
    "\n\t\t\tDO PAUSE WITH WORK_STOPPED() + \"No printer: the labels are in \" + PRINTOUT_NAME({LABEL_LBL})"
    "\n\t\tENDCASE"
    "\n\tENDIF";

// Where a printout goes: the pipe to lpr when it is on PATH; else the file
// named after the form, with the extension PRN in the form's case.
inline constexpr const char* kPrinterThereFunction =
    "\nFUNCTION PRINTER_THERE\t\t&& Support Routine"
    "\n\t{PATH_LIST} = HB_ATOKENS(GETENV(\"PATH\"), \":\")"
    "\n\tFOR {PATH_AT} = 1 TO LEN({PATH_LIST})"
    "\n\t\tIF .NOT. EMPTY({PATH_LIST}[{PATH_AT}]) .AND. FILE({PATH_LIST}[{PATH_AT}] + \"/lpr\")"
    "\n\t\t\tRETURN .T."
    "\n\t\tENDIF"
    "\n\tNEXT"
    "\n\tRETURN .F.";
inline constexpr const char* kPrintoutNameFunction =
    "\nFUNCTION PRINTOUT_NAME\t\t&& Support Routine"
    "\nPARAMETER {FORM_FILE}\n"
    "\n\tRETURN LEFT({FORM_FILE}, LEN({FORM_FILE}) - 3) + IIF(ISLOWER(RIGHT({FORM_FILE}, 1)), \"prn\", \"PRN\")";
// A printout for the printer goes into a file of its own (.tmp) first, so
// that two users printing at once never share one: in the temporary folder,
// else in the current one; where none can be made at all, into NAME.PRN.
inline constexpr const char* kPrintoutTempFunction =
    "\nFUNCTION PRINTOUT_TEMP\t\t&& Support Routine"
    "\nPARAMETER {FORM_FILE}\n"
    "\n\t{TEMP_NAME} = \"\""
    "\n\t{TEMP_FILE} = HB_FTEMPCREATEEX(@{TEMP_NAME}, NIL, \"prn\", \".tmp\")"
    "\n\tIF {TEMP_FILE} == -1\t\t&&\tNo temporary folder to write in: the current one"
    "\n\t\t{TEMP_FILE} = HB_FTEMPCREATEEX(@{TEMP_NAME}, \".\", \"prn\", \".tmp\")"
    "\n\tENDIF"
    "\n\tIF {TEMP_FILE} == -1"
    "\n\t\tRETURN PRINTOUT_NAME({FORM_FILE})"
    "\n\tENDIF"
    "\n\tFCLOSE({TEMP_FILE})"
    "\n\tRETURN {TEMP_NAME}";
// A print job: the text goes to lpr on its standard input, and what lpr
// says is kept off the screen; true when lpr took it.
inline constexpr const char* kPrinterJobFunction =
    "\nFUNCTION PRINTER_JOB\t\t&& Support Routine"
    "\nPARAMETER {JOB_TEXT}\n"
    "\n\t{LPR_SAID} = \"\""
    "\n\tRETURN HB_PROCESSRUN(\"lpr\", {JOB_TEXT}, @{LPR_SAID}, @{LPR_SAID}) == 0";
// A printout is in the table's code page as the engine prints it; it is
// turned into UTF-8, as today's systems read text. For the printer it goes
// as one job, its end-of-file mark left off, and a file of its own is
// erased; where there is no printer, or lpr refuses the job, it is kept in
// NAME.PRN. True when the printer took it.
inline constexpr const char* kPrintoutDoneFunction =
    "\nFUNCTION PRINTOUT_DONE\t\t&& Support Routine"
    "\nPARAMETER {PRINT_OUT} , {PRINT_TO} , {FORM_FILE}\n"
    "\n\t{PRINT_TEXT} = HB_STRTOUTF8(HB_MEMOREAD({PRINT_OUT}))"
    "\n\tIF LOWER(RIGHT({PRINT_OUT}, 4)) == \".tmp\""
    "\n\t\tFERASE({PRINT_OUT})"
    "\n\tENDIF"
    "\n\tIF {PRINT_TO} .AND. PRINTER_JOB(IIF(RIGHT({PRINT_TEXT}, 1) == CHR(26), ;"
    "\n\t\tLEFT({PRINT_TEXT}, LEN({PRINT_TEXT}) - 1), {PRINT_TEXT}))"
    "\n\t\tRETURN .T."
    "\n\tENDIF"
    "\n\tHB_MEMOWRIT(PRINTOUT_NAME({FORM_FILE}), {PRINT_TEXT})"
    "\n\tRETURN .F.";

// How a program prints: its REPORTS and LABELS procedures, and the
// variables they read by their bare names (beside those of
// records/program_variables.h); nullptr ends the list.
struct Printing {
  const char* reports;
  const char* labels;
  const char* const* variables;
};

inline constexpr const char* kNoPrintingVariables[] = {nullptr};
inline constexpr const char* kPrintingIntoFilesVariables[] = {
    "PRINT_FILE", "PRINT_JOB", "PRINTED", "LBL_DATA", "LBL_LINE", "LBL_SAMPLE", nullptr};
// Those of the functions they call (PRINTER_THERE to PRINTOUT_DONE), which
// a dialect lists among its support routines, and their variables among
// its own.
inline constexpr const char* kPrintoutFunctionsVariables[] = {
    "PATH_LIST", "PATH_AT", "FORM_FILE", "TEMP_NAME", "TEMP_FILE", "PRINT_OUT", "PRINT_TO",
    "PRINT_TEXT", "JOB_TEXT", "LPR_SAID", nullptr};

// To the printer, as dBASE prints.
inline constexpr Printing kPrintingToPrinter = {
    .reports = kReportsProcedure,
    .labels = kLabelsProcedure,
    .variables = kNoPrintingVariables,
};
// To the printer where there is one, else into NAME.PRN; in UTF-8.
inline constexpr Printing kPrintingToPrinterOrFile = {
    .reports = kReportsToPrinterOrFile,
    .labels = kLabelsToPrinterOrFile,
    .variables = kPrintingIntoFilesVariables,
};

}  // namespace talvenor
