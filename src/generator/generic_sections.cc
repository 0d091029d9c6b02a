#include "generator/generic_sections.h"

#include <vector>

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

// PROCEDURE SPARE: comment lines only, for the programmer to fill.
constexpr const char* kSpareProcedure =
    "\nPROCEDURE SPARE\t\t&& SPARE "
    "\n*"
    "\n*"
    "\n*";

// The generic sections in file order, each after its separator, Report and
// Label as the dialect prints; SPARE ends them.
std::vector<const char*> generic_sections(const GeneratorContext& ctx) {
  return {kGenericComment,   kTopProcedure,     kNextProcedure,          kBackProcedure,
          kLastProcedure,    kMenuBarProcedure, kPauseProcedure,         kConfirmProcedure,
          kServiceProcedure, ctx.dialect.printing->reports, ctx.dialect.printing->labels,
          kExtnNameProcedure};
}

}  // namespace

void write_generic_procedures(const GeneratorContext& ctx) {
  for (const char* section : generic_sections(ctx)) {
    ctx.separator();
    ctx.print(section, {{"FILE_NAME_PICTURE", ctx.dialect.file_name_picture},
                        Slot::text_with_slots("RUN_COMMAND", ctx.dialect.run_command)});
  }
  if (const MemoWindow* window = ctx.view.memo_window()) {
    for (const char* const* routine = window->routines; *routine != nullptr; ++routine) {
      ctx.separator();
      ctx.print(*routine);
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
