#pragma once

namespace talvenor {

constexpr const char* kUsage =
    "Usage: talvenor [--harbour] [NAME]\n"
    "       talvenor --help | --version\n"
    "\n"
    "Reads the structure of the dBASE III database NAME.DBF in the current\n"
    "directory, shows it, asks which field is the index key and writes\n"
    "NAME.PRG, a menu-driven dBASE III Plus program that maintains it.\n"
    "With --harbour, NAME.PRG is written in the dialect of Harbour, the\n"
    "open-source xBase compiler: `hbmk2 NAME.PRG` makes it a native program.\n"
    "Without NAME, lists the .DBF files here and asks for the name.\n"
    "\n"
    "Options come before NAME: --help prints this text, --version the\n"
    "version, --harbour writes for Harbour; -- ends the options, so that\n"
    "NAME may begin with a minus.\n"
    "\n"
    "Keys in a field: Enter keeps it, Esc brings back its starting value,\n"
    "Home, End, Left and Right move, Ins switches inserting on and off,\n"
    "Del removes the character under the cursor.\n"
    "\n"
    "Exit status: 0 when NAME.PRG is written (and after the field-limit stop),\n"
    "1 when the database or the program file cannot be used or the input\n"
    "ends, 2 for an unknown option, 70 for an internal error.\n";

}  // namespace talvenor
