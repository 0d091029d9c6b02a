/*
 * Holds the command's help text as one string constant, in the order synopsis, files written,
 * options, editing keys and exit statuses. Nothing here reads an option or sets a status, so a
 * change in what the command does has to be carried into this text by hand.
 */
#pragma once

namespace talvenor {

// The adjacent literals join into one string, so each line needs its own \n or it runs into the
// next. Descriptions of options start after 20 characters; --netio with its argument is too long
// for that and starts its description three further on. The lines stay under 80 columns. The last
// rule, worked out: three names that end with 0, 1 and 0 give the exit status 1.
constexpr const char* kUsage =
    "Usage: talvenor [OPTION]... [NAME]...\n"
    "       talvenor --help | --version\n"
    "\n"
    "Reads the structure of the dBASE III database NAME.DBF, shows it, asks\n"
    "which field is the index key and writes NAME.PRG, a menu-driven dBASE III\n"
    "Plus program that maintains it, and beside it the report form NAME.FRM,\n"
    "the label form NAME.LBL and the template TALVENOR.DBF, each where no file\n"
    "of its name is. NAME may name its folder and end in .dbf; without NAME,\n"
    "the .DBF files here are listed and the name asked for; with several, each\n"
    "gets its program in turn.\n"
    "\n"
    "  --harbour         write NAME.PRG in the dialect of Harbour, the\n"
    "                    open-source xBase compiler: `hbmk2 NAME.PRG` makes\n"
    "                    it a native program\n"
    "  --codepage NAME   the code page of the table's text, for Harbour\n"
    "                    (cp437, cp850, cp852, cp866, cp1250, cp1251, cp1252,\n"
    "                    ... or a module such as PL852); without it, header\n"
    "                    byte 29 says, else cp437\n"
    "  --index FIELD     the index key, by number or name, with no prompt\n"
    "  --shared          a program that several users run at once on the\n"
    "                    table, each record locked while it is changed\n"
    "  --netio HOST[:PORT]  the shared Harbour program, its table on\n"
    "                    Harbour's NETIO server (port 2941 unless given)\n"
    "  --program-only    write NAME.PRG alone\n"
    "  -h, --help        print this text; --version prints the version\n"
    "  --                end the options, so that NAME may begin with a minus\n"
    "\n"
    "Options may stand before or after the names. Keys in a field: Enter\n"
    "keeps it, Esc brings back its starting value, Home, End, Left and Right\n"
    "move, Ins switches inserting on and off, Del removes the character under\n"
    "the cursor.\n"
    "\n"
    "Exit status: 0 when NAME.PRG is written (and after the field-limit stop),\n"
    "1 when the database or a file written cannot be used or the input ends,\n"
    "2 for an unknown option or an argument an option cannot use (an\n"
    "--index that names no key, say), 70 for an internal error; with\n"
    "several names, the highest.\n";

}  // namespace talvenor
