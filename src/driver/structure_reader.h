#pragma once

#include "console/console.h"
#include "driver/database_file.h"
#include "records/database_names.h"
#include "records/field_table.h"

namespace talvenor {

// The field descriptors of the database as read and listed on the screen, and
// the row the listing ended on.
struct Structure {
  FieldTable fields;
  int last_row = 2;
};

// Reads the 32-byte header and the field descriptors up to the terminator
// byte 13 (or a block cut short), listing each field on a cleared screen, two
// to a row from row 3; closes the file. Ends the run with status 1 when the
// header cannot be read, and with status 0 after one key at a 51st field.
Structure read_structure(Console& console, DatabaseFile& file, const DatabaseNames& names);

}  // namespace talvenor
