#include "records/dialect.h"

namespace talvenor {

// dBASE III Plus itself: the program file as the engine of its time reads it.
constexpr Dialect kDbaseDialect = {
    /* engine */ "dBASE III Plus",
    /* files */ {{"NDX", "DBT", ""}, {"NDX", "DBT", ""}},
    /* opens */ {"", nullptr, nullptr},
    /* program_start */ "\nSET PROCEDURE TO {N}\n",
    /* settings */ "",
    /* last_procedure */ "LAST",
    /* reserved_prefixes */ {nullptr},
    /* reserves_underscore_prefix */ false,
    /* point_without_decimals */ true,
    /* numeric_picture_functions */ "@B",
    /* memo_window */ false,
    /* other_type_declaration */ nullptr,
    /* other_type_blank */ nullptr,
    /* knows_only_dbase_types */ true,
    /* field_name_length */ 11,
    /* hides_null_flags */ false,
    /* stores_any_numeric_width */ true,
    /* longest_file_name */ 8,
    /* file_names_keep_case */ false,
    /* name_may_begin_with_underscore */ false,
    /* unusable_name_rule */ "a letter, then letters, digits and _",
    /* unusable_name_result */ "stops where it names the field",
};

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
//   digits than the template has when the picture has the @B function;
// - where file names keep their case it asks for the files in the case the
//   database has on disk; it writes text files with DOS line ends as dBASE
//   does, and file names typed into a field lose their trailing blanks;
// - it builds its own kinds of index (an NDX is never taken for one of
//   them), and opens FoxPro's tables, with their memos in NAME.FPT and their
//   index in NAME.CDX, with its DBFCDX driver;
// - it opens fields of types dBASE III Plus does not know, has no literal
//   for their blank values (the record past the last holds them), and reads
//   at most 10 characters of a field's name, as dBASE III Plus writes them;
// - it holds no value at all, 0 included, in a numeric field with fewer
//   places than its decimals and two.
constexpr Dialect kHarbourDialect = {
    /* engine */ "Harbour",
    /* files */
    {{"NTX", "DBT", ""},
     {"CDX", "FPT",
      "\n\tREQUEST DBFCDX"
      "\n\tRDDSETDEFAULT(\"DBFCDX\")"}},
    /* opens */ {"", "DBFCDX", nullptr},
    /* program_start */ "\nPROCEDURE {P}_START\t\t&&\tStart of Program\n",
    /* settings */
    "\n\tSET FILECASE {CASE}"
    "\n\tSET EOL      CHR(13) + CHR(10)"
    "\n\tSET(_SET_TRIMFILENAME, .T.)",
    /* last_procedure */ "BOTTOM",
    /* reserved_prefixes */ {"HB", "HS", "SX", "RDD", nullptr},
    /* reserves_underscore_prefix */ true,
    /* point_without_decimals */ false,
    /* numeric_picture_functions */ "",
    /* memo_window */ true,
    /* other_type_declaration */ "NIL",
    /* other_type_blank */ "{N}->{FIELD}",
    /* knows_only_dbase_types */ false,
    /* field_name_length */ 10,
    /* hides_null_flags */ true,
    /* stores_any_numeric_width */ false,
    /* longest_file_name */ 0,
    /* file_names_keep_case */ true,
    /* name_may_begin_with_underscore */ true,
    /* unusable_name_rule */ "a letter or _, then letters, digits and _",
    /* unusable_name_result */ "does not compile",
};

}  // namespace talvenor
