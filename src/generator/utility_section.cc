#include "generator/utility_section.h"

namespace talvenor {

namespace {

// The number of the last field the word-processor list names: the
// highest-numbered field that is not a memo field (0 when there is none).
int last_listed_field(const GeneratorContext& ctx) {
  int last = 0;
  for (int i = 1; i <= ctx.field_count(); ++i)
    if (ctx.field(i).type != 'M') last = i;
  return last;
}

// The field names that the word-processor export writes into its .DAT file,
// one line each, joined by commas. The list leaves out memo fields, as the
// delimited copy beside it does, and puts no comma after its last name.
void write_field_name_list(const GeneratorContext& ctx) {
  const int last = last_listed_field(ctx);
  for (int i = 1; i <= ctx.field_count(); ++i) {
    if (ctx.field(i).type == 'M') continue;
    ctx.out.emit("\n\t\t\t\t?? TRIM(\"%-12s\")", ctx.field(i).name);
    if (i != last) ctx.out.emit(" + \",\"");
  }
}

}  // namespace

void write_utility_procedure(const GeneratorContext& ctx) {
  // _UTIL: the utility menu with its DOS, import, export, word-processor, report and label cases.
  ctx.out.separator();
  ctx.out.emit("\nPROCEDURE %s_UTIL\t\t&& Utility routines\n", ctx.prefix());
  ctx.out.emit("\n\tUT_NAME = SPACE(13)");
  ctx.out.emit("\n\tMENU_OPTION = \"| MainMenu | Dos | Import | Export | SDFin \"");
  ctx.out.emit("\n\tMENU_OPTION = MENU_OPTION + \"| Outsdf | Word | Report | Label |\"");
  ctx.out.emit("\n\tMENU_SEL = \"MDIESOWRL\"\n");
  ctx.out.emit("\n\tDO MENU_BAR WITH MENU_OPTION , MENU_SEL\n");
  ctx.out.emit("\n\tDO CASE\n");

  ctx.out.emit("\n\t\tCASE MENU_SEL = \"M\"");
  ctx.out.emit("\n\t\t\t* Do Nothing Exit");
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\tCASE MENU_SEL = \"D\"\n");
  ctx.out.emit("\n\t\t\tDo SERVICE");
  ctx.out.emit("\n\t\t\tDO %s_SCRN", ctx.prefix());
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\tCASE MENU_SEL = \"I\"\n");
  ctx.out.emit("\n\t\t\tDO EXTN_NAME WITH UT_NAME");
  ctx.out.emit("\n\t\t\tDO CONFIRM WITH \"CONFIRM TO APPEND FROM \" + UT_NAME");
  ctx.out.emit("\n\t\t\tIF OK");
  ctx.out.emit("\n\t\t\t\tAPPEND FROM &UT_NAME DELIMITED");
  ctx.out.emit("\n\t\t\tENDIF");
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\tCASE MENU_SEL = \"E\"\n");
  ctx.out.emit("\n\t\t\tDO EXTN_NAME WITH UT_NAME");
  ctx.out.emit("\n\t\t\tDO CONFIRM WITH \"CONFIRM TO EXPORT TO \" + UT_NAME");
  ctx.out.emit("\n\t\t\tIF OK");
  ctx.out.emit("\n\t\t\t\tCOPY TO &UT_NAME DELIMITED");
  ctx.out.emit("\n\t\t\t\tGO TOP");
  ctx.out.emit("\n\t\t\tENDIF");
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\tCASE MENU_SEL = \"S\"\n");
  ctx.out.emit("\n\t\t\tDO EXTN_NAME WITH UT_NAME");
  ctx.out.emit("\n\t\t\tDO CONFIRM WITH \"CONFIRM SDF APPEND FROM \" + UT_NAME");
  ctx.out.emit("\n\t\t\tIF OK");
  ctx.out.emit("\n\t\t\t\tAPPEND FROM &UT_NAME SDF");
  ctx.out.emit("\n\t\t\tENDIF");
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\tCASE MENU_SEL = \"O\"\n");
  ctx.out.emit("\n\t\t\tDO EXTN_NAME WITH UT_NAME");
  ctx.out.emit("\n\t\t\tDO CONFIRM WITH \"CONFIRM SDF EXPORT TO \" + UT_NAME");
  ctx.out.emit("\n\t\t\tIF OK");
  ctx.out.emit("\n\t\t\t\tCOPY TO &UT_NAME SDF");
  ctx.out.emit("\n\t\t\t\tGO TOP");
  ctx.out.emit("\n\t\t\tENDIF");
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\tCASE MENU_SEL = \"W\"\n");
  ctx.out.emit("\n\t\t\tUT_NAME = SPACE(8)");
  ctx.out.emit("\n\t\t\tDO EXTN_NAME WITH UT_NAME");
  ctx.out.emit("\n\t\t\tCOPY TO &UT_NAME DELIMITED");
  ctx.out.emit("\n\t\t\tUT_NAME = TRIM(UT_NAME) + \".DAT\"");
  ctx.out.emit("\n\t\t\tSET ALTERNATE TO &UT_NAME");
  ctx.out.emit("\n\t\t\tSET CONSOLE OFF");
  ctx.out.emit("\n\t\t\tSET ALTERNATE ON");
  write_field_name_list(ctx);
  ctx.out.emit("\n\t\t\tSET ALTERNATE OFF");
  ctx.out.emit("\n\t\t\tCLOSE ALTERNATE");
  ctx.out.emit("\n\t\t\tSET CONSOLE ON");
  ctx.out.emit("\n\t\t\tGO TOP");
  ctx.out.emit("\n");

  // The report and label forms carry the whole database name, not the prefix.
  ctx.out.emit("\n\t\tCASE MENU_SEL = \"R\"");
  ctx.out.emit("\n\t\t\tDO REPORTS WITH \"%s.FRM\"\t&& Report.Frm", ctx.name());
  ctx.out.emit("\n");

  ctx.out.emit("\n\t\tCASE MENU_SEL = \"L\"");
  ctx.out.emit("\n\t\t\tDO LABELS  WITH \"%s.LBL\"\t&& Label.Lbl", ctx.name());
  ctx.out.emit("\n");

  ctx.out.emit("\n\tENDCASE");
  ctx.out.emit("\n\tMENU_SEL = \" \"");
  ctx.out.emit("\n\tRETURN");
  ctx.out.emit("\n");
}

}  // namespace talvenor
