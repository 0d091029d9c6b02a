#pragma once

// The memo window: the form shows a memo field's first line, and the Memo
// menu entry shows and changes each memo's text in a window. Program text
// with the program's slots; a dialect's row names it where its engine has
// such a window.

namespace talvenor {

// PROCEDURE <prefix>_MEMO (with a memo window): locks the current record
// and shows each memo field in a window; only a text the user changed is
// written back.
inline constexpr const char* kMemoProcedure =
    "\nPROCEDURE {P}_MEMO\t\t&& Memo Fields in a Window\n"
    "{RECORD_OR_RETURN}"
    "{LOCK_OR_RETURN}"
    "{MEMOS}"
    "\n\tDO {P}_SCRN"
    "{UNLOCK}";
inline constexpr const char* kMemoFieldWindow =
    "\n\t{MEMO_TEXT} = {FIELD_REF}"
    "\n\tDO MEMO_WINDOW WITH \"{FIELD}\", {MEMO_TEXT}"
    "\n\tIF .NOT. ({MEMO_TEXT} == {FIELD_REF})"
    "\n\t\t{STORE}"
    "\n\t\t{COMMIT}"
    "\n\tENDIF";

// PROCEDURE MEMO_WINDOW (with a memo window; not MEMO_EDIT, the Edit of a
// table whose name begins with MEMO): a memo's text in a window. Ctrl+W keeps what
// was typed, Esc leaves the text as it was; the line breaks that the window
// adds or drops by itself count as no change. The window turns each tab
// into spaces as it reads a text, and gives every line the end CR LF as it
// writes one: a memo with a tab (or the window's own mark of a soft line
// break), or with lines ended otherwise (a CR or an LF alone), is only
// shown, so that nothing of it changes; one that holds binary data (a
// picture, an object) is not shown at all.
inline constexpr const char* kMemoWindowProcedure =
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
inline constexpr const char* kMemoBinaryFunction =
    "\nFUNCTION MEMO_BINARY\t\t&& Support Routine"
    "\nPARAMETER {MEMO_TEXT}\n"
    "\n\tFOR {MEMO_BYTE} = 0 TO 31"
    "\n\t\tIF AT(CHR({MEMO_BYTE}), CHR(9) + CHR(10) + CHR(12) + CHR(13)) == 0 .AND. CHR({MEMO_BYTE}) $ {MEMO_TEXT}"
    "\n\t\t\tRETURN .T."
    "\n\t\tENDIF"
    "\n\tNEXT"
    "\n\tRETURN .F.";

struct MemoWindow {
  const char* get_line;       // a memo field's line in _GET: its first line shown
  const char* say_line;       // and in _SAY
  const char* procedure;      // PROCEDURE {P}_MEMO, {MEMOS} one field_window a memo
  const char* field_window;
  const char* const* routines;   // after the generic routines; nullptr ends the list
  const char* const* variables;  // read by their bare names; nullptr ends the list
};

inline constexpr const char* kMemoWindowRoutines[] = {kMemoWindowProcedure, kMemoBinaryFunction,
                                                      nullptr};
inline constexpr const char* kMemoWindowVariables[] = {"MEMO_NAME", "MEMO_TEXT", "MEMO_OLD",
                                                       "MEMO_NEW", "MEMO_BYTE", nullptr};

inline constexpr MemoWindow kMemoWindow = {
    .get_line =
    "\n\t@ {ROW:2},{COL:2} SAY PADR(IIF({P}_AFLAG .OR. LEN({FIELD_REF}) = 0, \"(memo empty)\", "
    "IIF(MEMO_BINARY({FIELD_REF}), \"(binary data)\", MEMOLINE({FIELD_REF}, 20, 1))), 20)",
    .say_line = "\n*\t@ {ROW:2},{COL:2} SAY {FIELD_REF}",
    .procedure = kMemoProcedure,
    .field_window = kMemoFieldWindow,
    .routines = kMemoWindowRoutines,
    .variables = kMemoWindowVariables,
};

}  // namespace talvenor
