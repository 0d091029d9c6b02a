#include "records/dialect.h"

#include <cstring>

namespace talvenor {

namespace {

constexpr FieldAccess kEdited = FieldAccess::kEdited;
constexpr FieldPrint kNone = FieldPrint::kNone;
constexpr FieldPrint kInteger = FieldPrint::kInteger;
constexpr FieldPrint kDouble = FieldPrint::kDouble;
constexpr FieldPrint kDateTime = FieldPrint::kDateTime;
constexpr FieldAccess kShown = FieldAccess::kShown;
constexpr FieldAccess kUnread = FieldAccess::kUnread;

// dBASE III Plus carries a field of any other letter along: no variable of
// its own, no picture, transferred as it is.
// clang-format off
constexpr FieldType kDbaseOtherType =
  {'?', "unknown",    nullptr, nullptr,        nullptr, nullptr, nullptr, nullptr, false, kEdited, false, false, true, kNone, false};

// Harbour's fields beyond dBASE III Plus's own, as its DBF drivers open them
// (FoxPro's, Visual FoxPro's and its own). It has no literal for their blank
// values: the record past the last holds them. It writes back exactly what
// it read of integers, doubles, datetimes and varchars (a varchar is edited
// at its full length and written without the blanks the edit added); it
// cannot write a currency (Y), keeps the fields it maintains itself
// (timestamps, row versions, autoincrements), and would rewrite the memo
// blocks of binary fields: those are shown but never written, or not even
// read. An integer holds 32 bits.
constexpr FieldType kHarbourTypes[] = {
  // letter name      declaration blank     picture  valid                                                                    read                              write          past  access   memo   dec    index  print      total  printed
  {'I', "integer",    "NIL", "{FIELD_REF}", nullptr, " VALID FITS({VAR} >= -2147483648 .AND. {VAR} <= 2147483647, \"{FIELD}\")", nullptr,                   nullptr,       true, kEdited, false, false, true, kInteger, true},
  {'B', "double",     "NIL", "{FIELD_REF}", nullptr, nullptr,                                                                  nullptr,                          nullptr,       true, kEdited, false, false, true, kDouble, true},
  {'T', "datetime",   "NIL", "{FIELD_REF}", nullptr, nullptr,                                                                  nullptr,                          nullptr,       true, kEdited, false, false, true, kDateTime, false, "HB_TTOC({VALUE})"},
  {'V', "varchar",    "NIL", "SPACE({LENGTH})", nullptr, nullptr,                                                               "PADR({FIELD_REF}, {LENGTH})",     "RTRIM({VAR})", false, kEdited, false, false, true, kNone, false},
  {'Y', "currency",   "NIL", "{FIELD_REF}", nullptr, nullptr,                                                                  nullptr,                          nullptr,       true, kShown,  false, false, true, kInteger, true},
  {'@', "timestamp",  "NIL", "{FIELD_REF}", nullptr, nullptr,                                                                  nullptr,                          nullptr,       true, kShown,  false, false, true, kDateTime, false, "HB_TTOC({VALUE})"},
  {'=', "modified",   "NIL", "{FIELD_REF}", nullptr, nullptr,                                                                  nullptr,                          nullptr,       true, kShown,  false, false, true, kDateTime, false, "HB_TTOC({VALUE})"},
  {'^', "row version", "NIL", "{FIELD_REF}", nullptr, nullptr,                                                                 nullptr,                          nullptr,       true, kShown,  false, false, true, kInteger, false},
  {'+', "autoincrement", "NIL", "{FIELD_REF}", nullptr, nullptr,                                                               nullptr,                          nullptr,       true, kShown,  false, false, true, kInteger, false},
  {'Q', "varbinary",  nullptr, nullptr,      nullptr, nullptr,                                                                  nullptr,                          nullptr,       false, kUnread, false, false, false, kNone, false},
  {'W', "blob",       nullptr, nullptr,      nullptr, nullptr,                                                                  nullptr,                          nullptr,       false, kUnread, false, false, false, kNone, false},
  {'G', "general",    nullptr, nullptr,      nullptr, nullptr,                                                                  nullptr,                          nullptr,       false, kUnread, false, false, false, kNone, false},
  {'P', "picture",    nullptr, nullptr,      nullptr, nullptr,                                                                  nullptr,                          nullptr,       false, kUnread, false, false, false, kNone, false},
  {'0', "null flags", nullptr, nullptr,      nullptr, nullptr,                                                                  nullptr,                          nullptr,       false, kUnread, false, false, false, kNone, false},
};
// A letter Harbour does not know keeps it from opening the table at all;
// were it to open it, the field would only be shown.
constexpr FieldType kHarbourOtherType =
  {'?', "unknown",    "NIL", "{FIELD_REF}", nullptr, nullptr,                                                                  nullptr,                          nullptr,       true, kShown,  false, false, true, kNone, false};
// clang-format on

// Harbour's support routines: the check of a typed number, the words for a
// file that cannot be opened, and the stop at a run-time error, which says
// what went wrong on the message line instead of Harbour's error box (the
// errors Harbour settles by itself, a division by zero, a lock or an open
// another program is in the way of, go on to its own handler).
constexpr const char* kFitsFunction =
    "\nFUNCTION FITS\t\t&& Support Routine"
    "\nPARAMETER {FITS_OK} , {FITS_NAME}\n"
    "\n\tIF .NOT. {FITS_OK}"
    "\n\t\tDO PAUSE WITH {FITS_NAME} + \" cannot hold this number\""
    "\n\tENDIF"
    "\n\tRETURN {FITS_OK}";
constexpr const char* kOpenProblemFunction =
    "\nFUNCTION OPEN_PROBLEM\t\t&& Support Routine"
    "\nPARAMETER {ERR}\n"
    "\n\t{OPEN_FILE} = IIF(EMPTY({ERR}:FILENAME), \"The database\", {ERR}:FILENAME)"
    "\n\tDO CASE"
    "\n\t\tCASE {ERR}:OSCODE == 32 .OR. {ERR}:OSCODE == 33"
    "\n\t\t\tRETURN {OPEN_FILE} + \" is in use by another program\""
    "\n\t\tCASE {ERR}:OSCODE == 5 .OR. {ERR}:OSCODE == 13"
    "\n\t\t\tRETURN {OPEN_FILE} + \" cannot be written: it or its folder is read-only\""
    "\n\t\tCASE {ERR}:GENCODE == 32"
    "\n\t\t\tRETURN {OPEN_FILE} + \" is damaged, or of a kind Harbour cannot open\""
    "\n\tENDCASE"
    "\n\tRETURN {OPEN_FILE} + \" cannot be opened: \" + {ERR}:DESCRIPTION";
constexpr const char* kErrorStopFunction =
    "\nFUNCTION ERROR_STOP\t\t&& Support Routine"
    "\nPARAMETER {ERR}\n"
    "\n\tDO WHILE DISPCOUNT() > 0\t&&\tWhat the screen held back is shown before the message"
    "\n\t\tDISPEND()"
    "\n\tENDDO"
    "{SERVER_CHECK}"
    "\n\tIF ({ERR}:GENCODE == 5 .AND. {ERR}:CANSUBSTITUTE) .OR. ({ERR}:GENCODE == 41 .AND. {ERR}:CANRETRY) .OR. ;"
    "\n\t   ((({ERR}:GENCODE == 21 .AND. {ERR}:OSCODE == 32) .OR. {ERR}:GENCODE == 40) .AND. {ERR}:CANDEFAULT)"
    "\n\t\tRETURN EVAL({DEFAULT_ERRORS}, {ERR})"
    "\n\tENDIF"
    "\n\t{ERR_TEXT} = \"Error \" + {ERR}:SUBSYSTEM + \"/\" + LTRIM(STR({ERR}:SUBCODE)) + \" \" + {ERR}:DESCRIPTION"
    "\n\tIF .NOT. EMPTY({ERR}:FILENAME)"
    "\n\t\t{ERR_TEXT} = {ERR_TEXT} + \": \" + {ERR}:FILENAME"
    "\n\tENDIF"
    "\n\tIF .NOT. EMPTY({ERR}:OPERATION)"
    "\n\t\t{ERR_TEXT} = {ERR_TEXT} + \": \" + {ERR}:OPERATION"
    "\n\tENDIF"
    "\n\tDO PAUSE WITH LEFT({ERR_TEXT}, 79)"
    "\n\tDO PAUSE WITH \"The program ends here  / Press Return\""
    "\n\tERRORLEVEL(1)"
    "\n\tQUIT"
    "\n\tRETURN .F.";
// Every key the program reads passes here first: a character typed that the
// table's code page has no byte for (a Unicode key with no character in the
// code page) is not taken, in a field of the form as in the memo window, and
// the message line says so until the next key.
constexpr const char* kKeyFilterFunction =
    "\nFUNCTION KEY_FILTER\t\t&& Support Routine"
    "\nPARAMETER {KEY_CODE}\n"
    "\n\tIF .NOT. ({KEY_LINE} == \"\")\t&&\tThe message of a refused character goes with the next key"
    "\n\t\tRESTSCREEN(24, 0, 24, 79, {KEY_LINE})"
    "\n\t\t{KEY_LINE} = \"\""
    "\n\tENDIF"
    "\n\tIF INT({KEY_CODE} / 16777216) == 67 .AND. HB_KEYCHAR({KEY_CODE}) == \"\"\t&&\tA Unicode key (0x43......) with no byte"
    "\n\t\t{KEY_LINE} = SAVESCREEN(24, 0, 24, 79)"
    "\n\t\tHB_DISPOUTAT(24, 0, PADC(\"This character is not in the table's code page: it cannot be stored\", 80))"
    "\n\t\tRETURN 0"
    "\n\tENDIF"
    "\n\tRETURN {KEY_CODE}";
// Harbour writes the version byte of its own kind of table into every
// header it writes (0x30 for a Visual FoxPro table marked 0x32, 0x83 for a
// dBASE table with memo fields marked 0x03): the program reads the table's
// own at the start, and puts it back at the end where it was replaced.
// Returns the byte read; given one, writes it there where it differs.
constexpr const char* kVersionByteFunction =
    "\nFUNCTION VERSION_BYTE\t\t&& Support Routine"
    "\nPARAMETER {VERSION_FILE} , {VERSION_OLD}\n"
    "\n\t{VERSION_NOW} = \"\""
    "\n\t{VERSION_AT} = HB_VFOPEN({VERSION_FILE}, IIF({VERSION_OLD} == \"\", 0, 2) + 64)\t&&\tFO_READ or FO_READWRITE, FO_DENYNONE"
    "\n\tIF {VERSION_AT} != NIL"
    "\n\t\t{VERSION_NOW} = HB_VFREADLEN({VERSION_AT}, 1)"
    "\n\t\tIF LEN({VERSION_OLD}) == 1 .AND. LEN({VERSION_NOW}) == 1 .AND. .NOT. ({VERSION_NOW} == {VERSION_OLD})"
    "\n\t\t\tHB_VFWRITEAT({VERSION_AT}, {VERSION_OLD}, 1, 0)"
    "\n\t\tENDIF"
    "\n\t\tHB_VFCLOSE({VERSION_AT})"
    "\n\tENDIF"
    "\n\tRETURN {VERSION_NOW}";
// A long piece of work (an export, an import, a report, the labels) goes
// through the table from its first record, as far as Esc lets it:
// WORK_BEGIN(n) goes to the top and counts from 0 (of n records, 0: not
// known); RECORD_DONE(), its WHILE condition, counts each record and, every
// 100, shows how far it is and reads the keyboard; WORK_SAID() and
// WORK_STOPPED() say what was done. The counters are made at the start, so
// that they outlive each routine.
constexpr const char* kWorkBeginFunction =
    "\nFUNCTION WORK_BEGIN\t\t&& Support Routine"
    "\nPARAMETER {WORK_OF}\n"
    "\n\tGO TOP"
    "\n\t{DONE_COUNT} = 0"
    "\n\t{DONE_OF} = {WORK_OF}"
    "\n\t{DONE_STOPPED} = .F."
    "\n\tRETURN .T.";
constexpr const char* kRecordDoneFunction =
    "\nFUNCTION RECORD_DONE\t\t&& Support Routine"
    "\n\tIF {DONE_COUNT} > 0 .AND. {DONE_COUNT} % 100 == 0"
    "\n\t\tHB_DISPOUTAT(24, 0, PADC(LTRIM(STR({DONE_COUNT})) + IIF({DONE_OF} > 0, \" of \" + LTRIM(STR({DONE_OF})), \"\") + ;"
    "\n\t\t\t\" records done  /  Esc stops\", 80))"
    "\n\t\tIF INKEY() == 27"
    "\n\t\t\t{DONE_STOPPED} = .T."
    "\n\t\t\tRETURN .F."
    "\n\t\tENDIF"
    "\n\tENDIF"
    "\n\t{DONE_COUNT} = {DONE_COUNT} + 1"
    "\n\tRETURN .T.";
constexpr const char* kWorkSaidFunction =
    "\nFUNCTION WORK_SAID\t\t&& Support Routine"
    "\nPARAMETER {WORK_WHAT}\n"
    "\n\tIF NEXTKEY() == 27\t\t&&\tAn Esc after the work's last look at the keyboard: too late"
    "\n\t\tINKEY()"
    "\n\tENDIF"
    "\n\tRETURN IIF({DONE_STOPPED}, \"Stopped by Esc: \", \"\") + LTRIM(STR({DONE_COUNT})) + ;"
    "\n\t\tIIF({DONE_COUNT} == 1, \" record \", \" records \") + {WORK_WHAT}";
constexpr const char* kWorkStoppedFunction =
    "\nFUNCTION WORK_STOPPED\t\t&& Support Routine"
    "\n\tIF NEXTKEY() == 27\t\t&&\tAn Esc after the work's last look at the keyboard: too late"
    "\n\t\tINKEY()"
    "\n\tENDIF"
    "\n\tRETURN IIF({DONE_STOPPED}, \"Stopped by Esc after \" + LTRIM(STR({DONE_COUNT})) + \" records. \", \"\")";
// The pack at Quit shows how far it is, every hundredth of the table; at
// its last step through the records, it says that the index is built anew,
// which the engine does next. PACK_BEGIN sets the count to 0 and gives the step.
constexpr const char* kPackBeginFunction =
    "\nFUNCTION PACK_BEGIN\t\t&& Support Routine"
    "\n\t{DONE_COUNT} = 0"
    "\n\tRETURN MAX(1, INT(LASTREC() / 100))";
constexpr const char* kPackDoneFunction =
    "\nFUNCTION PACK_DONE\t\t&& Support Routine"
    "\n\t{DONE_COUNT} = {DONE_COUNT} + MAX(1, INT(LASTREC() / 100))"
    "\n\tHB_DISPOUTAT(24, 30, PADR(\"Packing Deleted Records \" + IIF({DONE_COUNT} + MAX(1, INT(LASTREC() / 100)) <= LASTREC(), ;"
    "\n\t\tSTR(INT({DONE_COUNT} * 100 / LASTREC()), 3) + \"%\", \"done, the index built anew\"), 50))"
    "\n\tRETURN .T.";
constexpr const char* kHarbourSupportRoutines[] = {
    kFitsFunction,         kOpenProblemFunction,  kErrorStopFunction, kPrinterThereFunction,
    kPrintoutNameFunction, kPrintoutTempFunction, kPrinterJobFunction, kPrintoutDoneFunction,
    kKeyFilterFunction,    kVersionByteFunction,  kWorkBeginFunction, kRecordDoneFunction,
    kWorkSaidFunction,     kWorkStoppedFunction,  kPackBeginFunction, kPackDoneFunction,
    nullptr};

// "Create New Database Shell" from the structure-extended template: its
// records filled with the fields, CREATE FROM makes the table of them.
constexpr const char* kTemplateCreateProcedure =
    "\nPROCEDURE {P}_CREA\t\t&& create dbf\n"
    "\n\tIF .NOT. {EXISTS}(\"{TEMPLATE}\")"
    "\n*\t\tTALVENOR.DBF  template is  NOTHING  Special"
    "\n*\t\tIt is and Structure EXTENDED : used by dbase"
    "\n*\t\tto build a new dBase iii Structure per your needs"
    "\n\t\tDO PAUSE WITH \"TALVENOR.DBF TEMPLATE NOT AVAILABLE\""
    "\n\t\tQUIT"
    "\n\tENDIF"
    "\n\t"
    "{CREATE_BEGIN}"
    "\n\tUSE {TEMPLATE_USE}"
    "\n\tZAP"
    "{TEMPLATE_RECORDS}"
    "\n\tCREATE {DBF} FROM {TEMPLATE}"
    "\n\tZAP"
    "\n\tUSE"
    "{CREATE_END}";

// "Create New Database Shell" from the header Talvenor read, which the
// template cannot carry whole (the version byte, the code page byte, the
// flags, Visual FoxPro's types): the same bytes with no record, and an empty
// memo file of the table's kind. Neither file is made over one that is
// there (FO_EXCL).
constexpr const char* kHeaderCreateProcedure =
    "\nPROCEDURE {P}_CREA\t\t&& create dbf\n"
    "\n*\tThe table as it was, without its records: the header Talvenor read"
    "\n\t{NEW_HEADER} = \"\""
    "{HEADER_LINES}"
    "{MEMO_FILE_MADE}"
    "\n\t{NEW_FILE} = HB_VFOPEN(\"{DBF}\", 0x0100 + 0x0400 + 2)\t&&\tFO_CREAT + FO_EXCL + FO_READWRITE"
    "\n\tIF {NEW_FILE} == NIL"
    "\n\t\tDO PAUSE WITH \"{DBF} cannot be made here\"{MEMO_FILE_UNMADE}"
    "\n\t\tQUIT"
    "\n\tENDIF"
    "\n\tHB_VFWRITE({NEW_FILE}, HB_HEXTOSTR({NEW_HEADER}) + CHR(26))"
    "\n\tHB_VFCLOSE({NEW_FILE})";

// The variables that Harbour's support routines and its "Create New
// Database Shell" read (its printing and its memo window name their own).
constexpr const char* kHarbourVariables[] = {
    "DEFAULT_ERRORS", "ERR",          "ERR_TEXT",      "FITS_OK",      "FITS_NAME",  "OPEN_FILE",
    "OPEN_ERR",       "NEW_HEADER",   "NEW_FILE",      "KEY_CODE",     "KEY_LINE",   "NETIO_PASS",
    "NETIO_KEY",      "NETIO_SOCKET", "NETIO_REACHED", "NEW_RECORD",   "TABLE_BYTE", "VERSION_FILE",
    "WORK_OF",        "WORK_WHAT",    "UT_SAID",       "DONE_COUNT",   "DONE_OF",    "DONE_STOPPED",
    "VERSION_OLD",    "VERSION_NOW",  "VERSION_AT",    nullptr};
constexpr const char* kNoVariables[] = {nullptr};

// The shared program's routines in dBASE III Plus, which has no function of
// a program's own and no NETERR(): a procedure answers in a variable of the
// program's (ALONE, ADDED), and ON ERROR says that the engine refused.
constexpr const char* kDbaseUseAlone =
    "\nPROCEDURE USE_ALONE\t\t&& Support Routine"
    "\nPARAMETER USE_FILE\n"
    "\n\tALONE = .T."
    "\n*\tAn error: another program has it open"
    "\n\tON ERROR ALONE = .F."
    "\n\tUSE &USE_FILE EXCLUSIVE"
    "\n\tON ERROR";
constexpr const char* kDbaseUseShared =
    "\nPROCEDURE USE_SHARED\t\t&& Support Routine"
    "\nPARAMETER USE_FILE\n"
    "\n\tUSE &USE_FILE";
constexpr const char* kDbaseAppendNew =
    "\nPROCEDURE APPEND_NEW\t\t&& Support Routine\n"
    "\n\tADDED = .T."
    "\n*\tAn error: another user has the table locked"
    "\n\tON ERROR ADDED = .F."
    "\n\tAPPEND BLANK"
    "\n\tON ERROR";
constexpr const char* kDbaseStopWith =
    "\nPROCEDURE STOP_WITH\t\t&& Support Routine"
    "\nPARAMETER STOP_TEXT\n"
    "\n\tDO PAUSE WITH M->STOP_TEXT"
    "\n\tQUIT";
constexpr const char* kDbaseSharedRoutines[] = {kDbaseUseAlone, kDbaseUseShared, kDbaseAppendNew,
                                                kDbaseStopWith, nullptr};

// The same in Harbour: an open that another program is in the way of is an
// error with the operating system's code 32 (inside a sequence, the error
// itself), and a failed APPEND BLANK sets NETERR(). The shared open tries
// again for five seconds, while another copy has the table alone to check
// its index.
constexpr const char* kHarbourUseAlone =
    "\nPROCEDURE USE_ALONE\t\t&& Support Routine"
    "\nPARAMETER USE_FILE\n"
    "\n\tALONE = .F."
    "\n\tBEGIN SEQUENCE WITH {|E| BREAK(E)}\t&&\tAnother program has it open: not alone"
    "\n\t\tUSE &USE_FILE EXCLUSIVE"
    "\n\t\tALONE = .T."
    "\n\tEND SEQUENCE";
constexpr const char* kHarbourUseShared =
    "\nPROCEDURE USE_SHARED\t\t&& Support Routine"
    "\nPARAMETER USE_FILE\n"
    "\n\tUSE_TRY = 0"
    "\n\tDO WHILE M->USE_TRY < 50\t&&\tAnother program may have it alone for a moment"
    "\n\t\tUSE_TRY = M->USE_TRY + 1"
    "\n\t\tUSE_BUSY = .F."
    "\n\t\tBEGIN SEQUENCE WITH {|E| BREAK(E)}"
    "\n\t\t\tUSE &USE_FILE SHARED"
    "\n\t\tRECOVER USING USE_ERR"
    "\n\t\t\tUSE_BUSY = M->USE_ERR:OSCODE == 32"
    "\n\t\tEND SEQUENCE"
    "\n\t\tIF .NOT. M->USE_BUSY"
    "\n\t\t\tEXIT"
    "\n\t\tENDIF"
    "\n\t\tHB_IDLESLEEP(0.1)"
    "\n\tENDDO"
    "\n\tIF .NOT. USED()"
    "\n\t\tUSE &USE_FILE SHARED\t&&\tStill not open: its own error says why"
    "\n\tENDIF";
constexpr const char* kHarbourAppendNew =
    "\nPROCEDURE APPEND_NEW\t\t&& Support Routine\n"
    "\n\tAPPEND BLANK"
    "\n\tADDED = .NOT. NETERR()\t&&\tAnother user has the table locked";
constexpr const char* kHarbourStopWith =
    "\nPROCEDURE STOP_WITH\t\t&& Support Routine"
    "\nPARAMETER STOP_TEXT\n"
    "\n\tDO PAUSE WITH M->STOP_TEXT"
    "\n\tERRORLEVEL(1)"
    "\n\tQUIT";
constexpr const char* kHarbourSharedRoutines[] = {kHarbourUseAlone, kHarbourUseShared,
                                                  kHarbourAppendNew, kHarbourStopWith, nullptr};

// The table on a NETIO server, through Harbour's hbnetio library: its files
// are named net:NAME, and only the file functions of the virtual file
// system (HB_VF...) find and erase them there. A server that is gone makes
// every file operation an error of the NETIO subsystem, closing the table
// too: the program says so and ends at once, without closing what it
// cannot reach (the server closes it with the connection).
constexpr const char* kEndAtOnceFunction =
    "\n#pragma BEGINDUMP"
    "\n#include <stdlib.h>"
    "\n#include \"hbapigt.h\""
    "\n"
    "\n/* The terminal as it was, and the end, with nothing closed. */"
    "\nHB_FUNC( END_AT_ONCE )"
    "\n{"
    "\n   hb_gtExit();"
    "\n   exit( hb_parni( 1 ) );"
    "\n}"
    "\n#pragma ENDDUMP";
// The server's password: from the environment variable, which is then
// taken away so that no command the program runs inherits it; else typed,
// with nothing shown. It is kept in memory only until the connection is made.
constexpr const char* kNetioPasswordFunction =
    "\nFUNCTION NETIO_PASSWORD\t\t&& Support Routine\n"
    "\n\t{NETIO_PASS} = GETENV(\"TALVENOR_NETIO_PASSWORD\")"
    "\n\tHB_SETENV(\"TALVENOR_NETIO_PASSWORD\")\t&&\tNot passed on to the commands the program runs"
    "\n\tIF .NOT. EMPTY({NETIO_PASS})"
    "\n\t\tRETURN {NETIO_PASS}"
    "\n\tENDIF"
    "\n\t@ 24,00 CLEAR"
    "\n\t@ 24,01 SAY \"Password of {NETIO} (not shown): \""
    "\n\tDO WHILE .T."
    "\n\t\t{NETIO_KEY} = INKEY(0)"
    "\n\t\tDO CASE"
    "\n\t\t\tCASE {NETIO_KEY} == 13 .OR. {NETIO_KEY} == 27"
    "\n\t\t\t\tEXIT"
    "\n\t\t\tCASE {NETIO_KEY} == 8 .OR. {NETIO_KEY} == 127"
    "\n\t\t\t\t{NETIO_PASS} = LEFT({NETIO_PASS}, LEN({NETIO_PASS}) - 1)"
    "\n\t\t\tCASE {NETIO_KEY} >= 32 .AND. {NETIO_KEY} <= 255"
    "\n\t\t\t\t{NETIO_PASS} = {NETIO_PASS} + CHR({NETIO_KEY})"
    "\n\t\tENDCASE"
    "\n\tENDDO"
    "\n\t@ 24,00 CLEAR"
    "\n\tRETURN {NETIO_PASS}";
// Whether anything answers at the server's address: told apart from a
// server that refused the password, the connection that NETIO_CONNECT
// could not make.
constexpr const char* kServerAnswersFunction =
    "\nFUNCTION SERVER_ANSWERS\t\t&& Support Routine\n"
    "\n\t{NETIO_SOCKET} = HB_SOCKETOPEN()"
    "\n\tIF EMPTY({NETIO_SOCKET})"
    "\n\t\tRETURN .F."
    "\n\tENDIF"
    "\n\t{NETIO_REACHED} = HB_SOCKETCONNECT({NETIO_SOCKET}, HB_SOCKETRESOLVEINETADDR(\"{NETIO_HOST}\", {NETIO_PORT}), 3000)"
    "\n\tHB_SOCKETCLOSE({NETIO_SOCKET})"
    "\n\tRETURN {NETIO_REACHED}";
constexpr const char* kNetioRoutines[] = {kNetioPasswordFunction, kServerAnswersFunction,
                                          kEndAtOnceFunction, nullptr};
constexpr TableLocation kHarbourNetio = {
    .prefix = "net:",
    .exists = "HB_VFEXISTS",
    .erase = "HB_VFERASE",
    .connect =
    "\n\t{NETIO_PASS} = NETIO_PASSWORD()\t&&\tThe table is on the NETIO server: its password"
    "\n\tIF .NOT. NETIO_CONNECT(\"{NETIO_HOST}\", {NETIO_PORT}, 10000, {NETIO_PASS})\t&&\tEncrypted with it"
    "\n\t\t{NETIO_PASS} = \"\""
    "\n\t\tIF SERVER_ANSWERS()"
    "\n\t\t\tDO PAUSE WITH \"The NETIO server {NETIO} refused the password\""
    "\n\t\tELSE"
    "\n\t\t\tDO PAUSE WITH \"The NETIO server {NETIO} cannot be reached\""
    "\n\t\tENDIF"
    "\n\t\tERRORLEVEL(1)"
    "\n\t\tQUIT"
    "\n\tENDIF"
    "\n\t{NETIO_PASS} = \"\"",
    .server_check =
    "\n\tIF {ERR}:SUBSYSTEM == \"NETIO\"\t&&\tThe server is gone: nothing more reaches it"
    "\n\t\tDO PAUSE WITH \"The NETIO server {NETIO} no longer answers\""
    "\n\t\tDO PAUSE WITH \"The program ends here  / Press Return\""
    "\n\t\tEND_AT_ONCE(1)"
    "\n\tENDIF",
    .routines = kNetioRoutines,
    // Such a program is built with Harbour's hbnetio library, and finds on
    // the server what Talvenor read here.
    .build_note =
    "{PRG} finds {DBF} on the NETIO server {NETIO}: build it with hbmk2 {PRG} hbnetio.hbc,"
    " and keep the table and its memo file in the server's folder; it connects with the"
    " server's password (hbnetio -pass=...), asked for at start or taken from"
    " TALVENOR_NETIO_PASSWORD",
};

}  // namespace

// dBASE III Plus itself: the program file as the engine of its time reads it.
constexpr Dialect kDbaseDialect = {
    .engine = "dBASE III Plus",
    .files = {{"NDX", "DBT", "", "", "", "", 100}, {"NDX", "DBT", "", "", "", "", 100}},
    .opens = {"", nullptr, nullptr},
    .program_start = "\nSET PROCEDURE TO {N}\n",
    .settings = "",
    .table_settings = "",
    .start_checks = "",
    .version_read = "",
    .version_kept = "",
    .open_begin = "",
    .open_end = "",
    .create_procedure = kTemplateCreateProcedure,
    .file_name_picture = "!!!!!!!!!!!!",
    .run_command =
    "\n\t\t\t! &{M_COMMAND}"
    "\n\t\tDO PAUSE WITH \"Press Return to Continue \"",
    .printing = &kPrintingToPrinter,
    .no_record_test = "EOF() .OR. DELETED()",
    .stored_field = "\n{COMMENT}\t{REPLACE}",
    .new_record_parameter = "",
    .new_record_stored = "",
    .work_begin = nullptr,
    .work_scope = "",
    .work_said_kept = nullptr,
    .work_said_later = nullptr,
    .work_said_reset = nullptr,
    .commit = nullptr,
    .support_routines = kNoRoutines,
    .shared_routines = kDbaseSharedRoutines,
    .netio = nullptr,
    .own_variables = kNoVariables,
    .support_variables = kNoVariables,
    .last_procedure = "LAST",
    .index_tag = "",
    .index_progress = "",
    .pack = "PACK",
    .code_pages = nullptr,
    .reserved_prefixes = {nullptr},
    .reserves_underscore_prefix = false,
    .point_without_decimals = true,
    .numeric_picture_functions = "@B",
    .numeric_valid = "",
    .memo_window = nullptr,
    .own_types = nullptr,
    .own_type_count = 0,
    .other_type = &kDbaseOtherType,
    .known_type_letters = "CNDLM",
    .unknown_type_result = "",
    .field_name_length = 11,
    .hides_null_flags = false,
    .stores_any_numeric_width = true,
    .longest_file_name = 8,
    .file_names_keep_case = false,
    .needs_memo_flag = false,
    .name_may_begin_with_underscore = false,
    .unusable_name_rule = "a letter, then letters, digits and _",
    .unusable_name_result = "stops where it names the field",
    .shared_name_result = "reaches the earlier one alone by that name, and goes wrong where it means this one",
    .by_position = nullptr,
    .zero_padded_number = nullptr,
    .field_bytes = nullptr,
    .screen_held = nullptr,
    .screen_written = nullptr,
};

// Harbour lays a record out by its fields' types: a character field of
// len + 256 * decimals bytes (Clipper's long fields), a logical of one, a
// date of 8 (3 or 4: a binary date), Visual FoxPro's integer of 4 (or 8)
// and currency of 8; every other as its descriptor states. Where these add
// up to another record length than the header's, it reads every record
// shifted, and a save writes the header anew in its layout.
namespace {
int harbour_field_bytes(const FieldDescriptor& f) {
  const int stated = f.length;
  switch (f.type) {
    case 'C':
    case '\x1A':
    case '\x1B':
      return stated + 256 * f.decimals;
    case 'L':
      return 1;
    case 'D':
      return stated == 3 || stated == 4 ? stated : 8;
    case 'I':
      return (stated > 4 && stated != 8) || stated == 0 ? 4 : stated;
    case 'Y':
      return (stated > 4 && stated != 8) || stated == 0 ? 8 : stated;
    case '2':
    case '4':
      return f.type - '0';
    default:
      return stated;
  }
}
}  // namespace

// Harbour, the open-source xBase compiler, which makes the program file a
// native program:
// - it compiles every procedure of the file into one program, so the start
//   code is a procedure of its own, under a name no built-in function has
//   (code before the first PROCEDURE would be named after the file, and
//   EMPTY.PRG would not compile);
// - it takes four or more leading letters of a built-in function's name as
//   that function (LAST would be LASTREC), and its library has functions
//   named HB_..., HS_..., SX_..., RDD_... and _...: a procedure such as
//   HB_GET or __GET would take the place of one;
// - it takes no numeric literal that ends in a point, and its GET takes more
//   digits than the template has when the picture has the @B function; a
//   number that does not fit its field stops the save half done, so each
//   numeric GET checks it (FITS);
// - where file names keep their case it asks for each file by the name it
//   has (its default extensions are in lower case: a table's memo file is
//   told its own); a file name typed is taken as typed; it writes text files
//   with DOS line ends as dBASE does, and file names typed into a field lose
//   their trailing blanks;
// - its printer is the pipe to lpr, and prints nowhere without it: Report
//   and Label print into NAME.PRN then, and say so;
// - its READ shows a scoreboard at row 0, over the form's title, unless it
//   is switched off;
// - it reads and writes text in the code page the program selects (and
//   never reads header byte 29 itself); an index keeps the order of the code
//   page it was built under, so the program names each index after its code
//   page and builds it anew when it finds none of that name (an NTX file
//   holds one index, a CDX file the table's others too: those are kept);
//   a rebuild shows its progress on the message line;
// - it builds its own kinds of index (an NDX is never taken for one of
//   them), and opens FoxPro's tables, with their memos in NAME.FPT and their
//   index in NAME.CDX, with its DBFCDX driver;
// - it keeps a change in its record buffer until COMMIT, and writes the
//   header's record count only when the table is closed unless it is told
//   to at each COMMIT (RDDI_SETHEADER, 47: DB_SETHEADER_CLIPPER, 5), as
//   Clipper did; a program stopped by a signal loses neither;
// - it reads at most 10 characters of a field's name, as dBASE III Plus
//   writes them, and holds no value at all, 0 included, in a numeric field
//   with fewer places than its decimals and two;
// - it opens a Visual FoxPro table's memo file only when header byte 28 says
//   there is one;
// - a file it cannot open, and any run-time error, would end the program in
//   its error box: the program says what went wrong instead, and ends;
// - when every record is deleted, Back leaves it on the record past the last
//   with EOF() false (and BOF() true): that is no record to edit either;
// - it takes its record locks at the offsets of a lock scheme, which the
//   shared program sets to that of the programs a table of its kind was
//   used with (Clipper's for dBASE tables and their NTX indexes, FoxPro's
//   for FoxPro's tables and their CDX), so that both respect each other's
//   locks; and its programs reach a table on a NETIO server;
// - a field whose name is none it can write, or that two fields have, is
//   read and written by its place in the record.
constexpr Dialect::FieldsByPosition kHarbourFieldsByPosition = {
    "FIELDGET({POSITION})",
    "{N}->(FIELDGET({POSITION}))",
    "{N}->(FIELDPUT({POSITION}, {VALUE}))",
    "(\"{FIELD}\")",
};
constexpr Dialect kHarbourDialect = {
    .engine = "Harbour",
    .files =
    {{"NTX", "DBT", "",
      "\n\tIF ORDNUMBER(\"{CP}\") == 0\t&&\tBuilt under another code page: built anew"
      "{REBUILD_ALONE}"
      "\n\t\tSET INDEX TO"
      "\n\t\t{ERASE}(\"{INDEX}\")"
      "\n\t\tDO {P}_NDX"
      "\n\t\tSET INDEX TO {INDEX}"
      "\n\tENDIF",
      "",
      "\n\tRDDINFO(16, 1)\t\t&&\tRDDI_LOCKSCHEME: the record locks Clipper's programs take",
      256},
     {"CDX", "FPT",
      "\n\tREQUEST DBFCDX"
      "\n\tRDDSETDEFAULT(\"DBFCDX\")",
      "\n\tIF ORDNUMBER(\"{CP}\") == 0\t&&\tNo order of this code page: one more in the file"
      "{REBUILD_ALONE}"
      "\n\t\tDO {P}_NDX"
      "\n\t\tSET INDEX TO {INDEX}"
      "\n\tENDIF"
      "\n\tSET ORDER TO TAG {CP}",
      "\n\t\tSET ORDER TO TAG {CP}",
      "\n\tRDDINFO(16, 3)\t\t&&\tRDDI_LOCKSCHEME: the record locks FoxPro's programs take",
      240}},
    .opens = {"", "DBFCDX", nullptr},
    .program_start = "\nPROCEDURE {P}_START\t\t&&\tStart of Program\n",
    .settings =
    "\n\tSET EOL      CHR(13) + CHR(10)"
    "\n\tSET(_SET_TRIMFILENAME, .T.)"
    "\n\tSET SCOREBOARD OFF"
    "\n\tSETCANCEL(.F.)\t\t&&\tAlt+C and Ctrl+Break do not end the program"
    "\n\tREQUEST HB_CODEPAGE_{CP}\t&&\tThe code page of the table's text"
    "\n\tHB_CDPSELECT(\"{CP}\")"
    "\n\tSET(_SET_DBCODEPAGE, \"{CP}\")",
    .table_settings =
    "\n\tRDDINFO(47, 5)\t\t&&\tRDDI_SETHEADER: the header written at each COMMIT"
    "\n\tRDDINFO(6, \"{MEMO_EXT}\")\t&&\tRDDI_MEMOEXT: the memo file's extension as on disk",
    .start_checks =
    "\n\tIF MAXROW() < 24 .OR. MAXCOL() < 79\t&&\tThe form takes 80 columns and 25 rows"
    "\n\t\tOUTSTD(\"{N} needs a screen of 80 columns and 25 rows;\" + CHR(10) + \"this one has \" + ;"
    "\n\t\t\tLTRIM(STR(MAXCOL() + 1)) + \" columns and \" + LTRIM(STR(MAXROW() + 1)) + \" rows.\" + CHR(10))"
    "\n\t\tERRORLEVEL(1)"
    "\n\t\tQUIT"
    "\n\tENDIF"
    "\n\t{DEFAULT_ERRORS} = ERRORBLOCK({|E| ERROR_STOP(E)})\t&&\tA run-time error: a message, the end"
    "\n\tERRORLEVEL(1)\t\t&&\tAn end before the table is open: status 1"
    "\n\t{KEY_LINE} = \"\""
    "\n\tHB_GTINFO(60, {|K| KEY_FILTER(K)})\t&&\tHB_GTI_INKEYFILTER: no character the code page cannot hold"
    "\n\t{DONE_COUNT} = 0\t\t&&\tThe count of a long piece of work"
    "\n\t{DONE_OF} = 0"
    "\n\t{DONE_STOPPED} = .F.",
    .version_read =
    "\n\t{TABLE_BYTE} = VERSION_BYTE(\"{DBF}\", \"\")\t&&\tThe table's version byte, which Harbour's own replaces",
    .version_kept =
    "\n\tVERSION_BYTE(\"{DBF}\", {TABLE_BYTE})\t&&\tPut back where it was replaced",
    .open_begin =
    "\n\tBEGIN SEQUENCE WITH {|E| BREAK(E)}\t&&\tA file that cannot be opened: a message, the end",
    .open_end =
    "\n\tRECOVER USING {OPEN_ERR}"
    "\n\t\tDO PAUSE WITH OPEN_PROBLEM({OPEN_ERR})"
    "\n\t\tERRORLEVEL(1)"
    "\n\t\tQUIT"
    "\n\tEND SEQUENCE"
    "\n\tERRORLEVEL(0)\t\t&&\tThe table open: a Quit ends with status 0",
    .create_procedure = kHeaderCreateProcedure,
    .file_name_picture = "XXXXXXXXXXXX",
    // The program's screen comes back as soon as the command ends, so the
    // shell waits for Return; the command is handed over in the
    // environment, so that no quote in it ends the shell's line.
    .run_command =
    "\n\t\t\tHB_SETENV(\"DOS_COMMAND\", TRIM({M_COMMAND}))"
    "\n\t\t\tRUN ('echo; sh -c \"$DOS_COMMAND\"; printf \"\\nPress Return to Continue \"; read DOS_KEY')",
    .printing = &kPrintingToPrinterOrFile,
    .no_record_test = "EOF() .OR. DELETED() .OR. RECNO() > LASTREC()",
    .stored_field =
    "\n{COMMENT}\tIF {NEW_RECORD} == .T. .OR. .NOT. ({VAR} == {READ})"
    "\n{COMMENT}\t\t{REPLACE}"
    "\n{COMMENT}\tENDIF",
    .new_record_parameter = "\nPARAMETER {NEW_RECORD}\t\t&&\t.T.: every field written, else those changed",
    .new_record_stored = " WITH .T.",
    .work_begin = "WORK_BEGIN({WORK_SIZE})",
    .work_scope = " REST WHILE RECORD_DONE()",
    .work_said_kept = "{UT_SAID} = WORK_SAID({WORK_DONE} + TRIM({UT_NAME}))",
    .work_said_later =
    "IF .NOT. ({UT_SAID} == \"\")\t&&\tSaid once the work is over and the table free again"
    "\n\tDO PAUSE WITH {UT_SAID}"
    "\nENDIF",
    .work_said_reset = "{UT_SAID} = \"\"",
    .commit = "COMMIT",
    .support_routines = kHarbourSupportRoutines,
    .shared_routines = kHarbourSharedRoutines,
    .netio = &kHarbourNetio,
    .own_variables = kHarbourVariables,
    .support_variables = kPrintoutFunctionsVariables,
    .last_procedure = "BOTTOM",
    .index_tag = " TAG {CP}",
    .index_progress =
    " EVAL {|| DEVPOS(24, 35), DEVOUT(IIF(RECNO() + MAX(1, INT(LASTREC() / 100)) > LASTREC(), \"RE-INDEXING: writing the index\","
    " \"RE-INDEXING \" + STR(MIN(100, RECNO() * 100 / MAX(LASTREC(), 1)), 3) + \"%\")), .T.}"
    " EVERY MAX(1, INT(LASTREC() / 100))",
    .pack = "__DBPACK({|| PACK_DONE()}, PACK_BEGIN())\t&&\tPACK, showing how far it is",
    .code_pages = &kHarbourCodePages,
    .reserved_prefixes = {"HB", "HS", "SX", "RDD", nullptr},
    .reserves_underscore_prefix = true,
    .point_without_decimals = false,
    .numeric_picture_functions = "",
    .numeric_valid = " VALID FITS(.NOT. \"*\" $ STR({VAR}, {LENGTH}, {DECIMALS}), \"{FIELD}\")",
    .memo_window = &kMemoWindow,
    .own_types = kHarbourTypes,
    .own_type_count = sizeof kHarbourTypes / sizeof kHarbourTypes[0],
    .other_type = &kHarbourOtherType,
    .known_type_letters = "CNDLMFIBTVY@=^+QWGP0248\x1A\x1B\x1C",
    .unknown_type_result = ": Harbour cannot open the table",
    .field_name_length = 10,
    .hides_null_flags = true,
    .stores_any_numeric_width = false,
    .longest_file_name = 0,
    .file_names_keep_case = true,
    .needs_memo_flag = true,
    .name_may_begin_with_underscore = true,
    .unusable_name_rule = "a letter or _, then letters, digits and _",
    .unusable_name_result = "reaches it by its place in the record (FIELDGET, FIELDPUT)",
    .shared_name_result = "reaches both by their places in the record (FIELDGET, FIELDPUT)",
    .by_position = &kHarbourFieldsByPosition,
    .zero_padded_number = "STRZERO({VALUE}, {LENGTH})",
    .field_bytes = harbour_field_bytes,
    .screen_held = "DISPBEGIN()\t\t&&\tThe form drawn in one piece",
    .screen_written = "DISPEND()",
};

const DialectChoice kDialectChoices[] = {
    {"", &kDbaseDialect},
    {"harbour", &kHarbourDialect},
    {nullptr, nullptr},
};

const Dialect* dialect_asked_for(std::string_view option) {
  for (const DialectChoice* c = kDialectChoices; c->option != nullptr; ++c)
    if (option == c->option) return c->dialect;
  return nullptr;
}

const Dialect* dialect_with_netio() {
  for (const DialectChoice* c = kDialectChoices; c->option != nullptr; ++c)
    if (c->dialect->netio != nullptr) return c->dialect;
  return nullptr;
}

const Dialect* dialect_reading_code_pages() {
  for (const DialectChoice* c = kDialectChoices; c->option != nullptr; ++c)
    if (c->dialect->code_pages != nullptr) return c->dialect;
  return nullptr;
}

std::vector<const char* const*> variables_of(const Dialect& d) {
  std::vector<const char* const*> lists = {d.own_variables, d.support_variables,
                                           d.printing->variables};
  if (d.memo_window != nullptr) lists.push_back(d.memo_window->variables);
  return lists;
}

bool engine_knows_type(const Dialect& d, char letter) {
  return letter != '\0' && std::strchr(d.known_type_letters, letter) != nullptr;
}

const FieldType& field_type(const Dialect& d, char letter) {
  for (std::size_t i = 0; i < d.own_type_count; ++i)
    if (d.own_types[i].letter == letter) return d.own_types[i];
  const FieldType* shared = find_field_type(letter);
  return shared ? *shared : *d.other_type;
}

}  // namespace talvenor
