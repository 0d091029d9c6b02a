#include "generator/utility_section.h"

namespace talvenor {

namespace {

// PROCEDURE <prefix>_UTIL: the utility menu with its DOS, import, export,
// word-processor, report and label cases. The word-processor export asks
// first, as the others do, and names its two files in the letter case of the
// name typed (NAME.TXT and NAME.DAT, or name.txt and name.dat). An import from a file that is not
// there would stop the program: it is looked for first (".TXT" is what
// APPEND FROM adds to a name without an extension). {FIELDS} is empty but
// where the engine could not hold a field's value: there the transfers name
// the fields they move. The report and label forms carry the whole database
// name, not the prefix; printing them leaves the table at its end, so the
// menu goes back to the first record, as after an export.
constexpr const char* kUtilityProcedure =
    "\nPROCEDURE {P}_UTIL\t\t&& Utility routines\n"
    "\n\t{UT_NAME} = SPACE(13)"
    "\n\t{SAID_RESET}"
    "\n\t{MENU_OPTION} = \"| MainMenu | Dos | Import | Export | SDFin \""
    "\n\t{MENU_OPTION} = {MENU_OPTION} + \"| Outsdf | Word | Report | Label |\""
    "\n\t{MENU_SEL} = \"MDIESOWRL\"\n"
    "\n\tDO MENU_BAR WITH {MENU_OPTION} , {MENU_SEL}\n"
    "\n\tDO CASE\n"
    "\n\t\tCASE {MENU_SEL} = \"M\""
    "\n\t\t\t* Do Nothing Exit"
    "\n"
    "\n\t\tCASE {MENU_SEL} = \"D\"\n"
    "\n\t\t\tDo SERVICE"
    "\n\t\t\tDO {P}_SCRN"
    "\n"
    "\n\t\tCASE {MENU_SEL} = \"I\"\n"
    "\n\t\t\tDO EXTN_NAME WITH {UT_NAME}"
    "\n\t\t\tDO CONFIRM WITH \"CONFIRM TO APPEND FROM \" + {UT_NAME}{IMPORT_LOCK}"
    "\n\t\t\tIF {OK}"
    "\n\t\t\t\tIF FILE(TRIM({UT_NAME})) .OR. FILE(TRIM({UT_NAME}) + \"{TXT}\")"
    "\n\t\t\t\t\t{IMPORT_BEGIN}"
    "\n\t\t\t\t\tAPPEND FROM &{UT_NAME}{FIELDS} DELIMITED{WORK_SCOPE}"
    "\n\t\t\t\t\t{COMMIT}"
    "\n\t\t\t\t\t{IMPORT_KEPT}"
    "\n\t\t\t\tELSE"
    "\n\t\t\t\t\tDO PAUSE WITH \"FILE \" + TRIM({UT_NAME}) + \" NOT FOUND\""
    "\n\t\t\t\tENDIF"
    "\n\t\t\tENDIF{IMPORT_UNLOCK}"
    "\n"
    "\n\t\tCASE {MENU_SEL} = \"E\"\n"
    "\n\t\t\tDO EXTN_NAME WITH {UT_NAME}"
    "\n\t\t\tDO CONFIRM WITH \"CONFIRM TO EXPORT TO \" + {UT_NAME}"
    "\n\t\t\tIF {OK}"
    "\n\t\t\t\t{EXPORT_BEGIN}"
    "\n\t\t\t\tCOPY TO &{UT_NAME}{FIELDS} DELIMITED{WORK_SCOPE}"
    "\n\t\t\t\t{EXPORT_KEPT}"
    "\n\t\t\t\tGO TOP"
    "\n\t\t\tENDIF"
    "\n"
    "\n\t\tCASE {MENU_SEL} = \"S\"\n"
    "\n\t\t\tDO EXTN_NAME WITH {UT_NAME}"
    "\n\t\t\tDO CONFIRM WITH \"CONFIRM SDF APPEND FROM \" + {UT_NAME}{IMPORT_LOCK}"
    "\n\t\t\tIF {OK}"
    "\n\t\t\t\tIF FILE(TRIM({UT_NAME})) .OR. FILE(TRIM({UT_NAME}) + \"{TXT}\")"
    "\n\t\t\t\t\t{IMPORT_BEGIN}"
    "\n\t\t\t\t\tAPPEND FROM &{UT_NAME}{FIELDS} SDF{WORK_SCOPE}"
    "\n\t\t\t\t\t{COMMIT}"
    "\n\t\t\t\t\t{IMPORT_KEPT}"
    "\n\t\t\t\tELSE"
    "\n\t\t\t\t\tDO PAUSE WITH \"FILE \" + TRIM({UT_NAME}) + \" NOT FOUND\""
    "\n\t\t\t\tENDIF"
    "\n\t\t\tENDIF{IMPORT_UNLOCK}"
    "\n"
    "\n\t\tCASE {MENU_SEL} = \"O\"\n"
    "\n\t\t\tDO EXTN_NAME WITH {UT_NAME}"
    "\n\t\t\tDO CONFIRM WITH \"CONFIRM SDF EXPORT TO \" + {UT_NAME}"
    "\n\t\t\tIF {OK}"
    "\n\t\t\t\t{EXPORT_BEGIN}"
    "\n\t\t\t\tCOPY TO &{UT_NAME}{FIELDS} SDF{WORK_SCOPE}"
    "\n\t\t\t\t{EXPORT_KEPT}"
    "\n\t\t\t\tGO TOP"
    "\n\t\t\tENDIF"
    "\n"
    "\n\t\tCASE {MENU_SEL} = \"W\"\n"
    "\n\t\t\t{UT_NAME} = SPACE(8)"
    "\n\t\t\tDO EXTN_NAME WITH {UT_NAME}"
    "\n\t\t\tDO CONFIRM WITH \"CONFIRM WORD EXPORT TO \" + {UT_NAME}"
    "\n\t\t\tIF {OK}"
    "\n\t\t\t\t{UT_NAME} = TRIM({UT_NAME}) + IIF(LOWER(TRIM({UT_NAME})) == TRIM({UT_NAME}), \".txt\", \".TXT\")"
    "\n\t\t\t\t{EXPORT_BEGIN}"
    "\n\t\t\t\tCOPY TO &{UT_NAME}{FIELDS} DELIMITED{WORK_SCOPE}"
    "\n\t\t\t\t{UT_NAME} = LEFT({UT_NAME}, LEN({UT_NAME}) - 3) + IIF(RIGHT({UT_NAME}, 3) == \"txt\", \"dat\", \"DAT\")"
    "\n\t\t\t\tSET ALTERNATE TO &{UT_NAME}"
    "\n\t\t\t\tSET CONSOLE OFF"
    "\n\t\t\t\tSET ALTERNATE ON"
    "{FIELD_NAME_LIST}"
    "\n\t\t\t\t?? CHR(13) + CHR(10)\t&&\tThe line's end, before the file's"
    "\n\t\t\t\tSET ALTERNATE OFF"
    "\n\t\t\t\tCLOSE ALTERNATE"
    "\n\t\t\t\tSET CONSOLE ON"
    "\n\t\t\t\t{WORD_KEPT}"
    "\n\t\t\t\tGO TOP"
    "\n\t\t\tENDIF"
    "\n"
    "\n\t\tCASE {MENU_SEL} = \"R\""
    "\n\t\t\tDO REPORTS WITH \"{REPORT_FORM}\"\t&& Report.Frm"
    "\n\t\t\tGO TOP"
    "\n"
    "\n\t\tCASE {MENU_SEL} = \"L\""
    "\n\t\t\tDO LABELS  WITH \"{LABEL_FORM}\"\t&& Label.Lbl"
    "\n\t\t\tGO TOP"
    "\n"
    "\n\tENDCASE"
    "\n\t{WORK_SAID}"
    "\n\t{MENU_SEL} = \" \""
    "\n\tRETURN"
    "\n";

// What the word-processor export says it wrote, before the second file's name.
constexpr const char* kWordDone =
    "\"written to \" + LEFT({UT_NAME}, LEN({UT_NAME}) - 3) + IIF(RIGHT({UT_NAME}, 3) == \"dat\", \"txt\", \"TXT\") + "
    "\", the field names to \"";

// The field names that the word-processor export writes into its .DAT file,
// one line each, joined by commas. The list leaves out memo fields, as the
// delimited copy beside it does, and puts no comma after its last name.
constexpr const char* kFieldNameLine = "\n\t\t\t\t\t?? TRIM(\"{FIELD:-12}\"){COMMA}";

// The number of the last field the word-processor list names (0 when there
// is none).
int last_listed_field(const GeneratorContext& ctx) {
  int last = 0;
  for (int i = 1; i <= ctx.field_count(); ++i)
    if (ctx.view.transferred(i)) last = i;
  return last;
}

}  // namespace

void write_utility_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  const Dialect& d = ctx.dialect;
  ctx.print(kUtilityProcedure, {
                                // An import counts the lines it reads, an export the records of the table.
                                ctx.statement_line("IMPORT_BEGIN", d.work_begin, {{"WORK_SIZE", "0"}}),
                                ctx.statement_line("IMPORT_KEPT", d.work_said_kept,
                                                   {{"WORK_DONE", "\"appended from \""}}),
                                ctx.statement_line("WORK_SAID", d.work_said_later),
                                ctx.statement_line("SAID_RESET", d.work_said_reset),
                                ctx.statement_line("EXPORT_BEGIN", d.work_begin, {{"WORK_SIZE", "LASTREC()"}}),
                                ctx.statement_line("EXPORT_KEPT", d.work_said_kept,
                                                   {{"WORK_DONE", "\"written to \""}}),
                                // Kept once both files are written, {UT_NAME} the second.
                                ctx.statement_line("WORD_KEPT", d.work_said_kept,
                                                   {Slot::text_with_slots("WORK_DONE", kWordDone)}),
                                {"WORK_SCOPE", d.work_scope},
                                {"FIELD_NAME_LIST", [&ctx] {
                                   const int last = last_listed_field(ctx);
                                   for (int i = 1; i <= ctx.field_count(); ++i) {
                                     if (!ctx.view.transferred(i)) continue;
                                     ctx.print(kFieldNameLine, {{"COMMA", i != last ? " + \",\"" : ""}},
                                               ctx.field_slots(i));
                                   }
                                 }}});
}

}  // namespace talvenor
