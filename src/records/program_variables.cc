#include "records/program_variables.h"

namespace talvenor {

const char* const kProgramVariables[] = {
    "OK",          "MAIN_SEL",  "MENU_OPTION", "MENU_SEL",  "MENU_LOCAL", "MESSAGE", "CON_MESSAGE",
    "STR_DUMMY",   "UT_NAME",   "ORG_RECORD",  "M_COMMAND", "REPORT_FRM", "LABEL_LBL", nullptr,
};

}  // namespace talvenor
