#pragma once

#include <cstdint>
#include <vector>

#include "console/console.h"
#include "driver/database_file.h"
#include "records/database_names.h"
#include "records/field_table.h"
#include "records/program_view.h"

namespace talvenor {

// What the bytes at the start of a database file say, before anything is
// shown: the header, then 32-byte field descriptors up to the first block
// that begins with the terminator byte 13 or is cut short.
struct ParsedStructure {
  bool header_short = false;  // fewer than 32 bytes: there is no header
  TableHeader header;         // what the header says the table is
  FieldTable fields;          // the descriptors before the end of the list
  bool too_many = false;      // a whole 51st descriptor follows the 50th
};

ParsedStructure parse_structure(const std::vector<std::uint8_t>& bytes);

// The bytes parse_structure needs, in one read or a few: the header, then the
// descriptors with the block after them, never more than the 50 descriptors
// and one block beyond. A read that fails or comes back empty ends them.
std::vector<std::uint8_t> read_structure_bytes(DatabaseFile& file);

// The field descriptors of the database as read and listed on the screen, and
// the row the listing ended on.
struct Structure {
  FieldTable fields;
  int last_row = 2;
  TableHeader header;
};

// Reads the header and the field descriptors and closes the file; lists each
// field on a cleared screen, two to a row from row 3. Ends the run with
// status 1 when the header cannot be read or belongs to a table whose
// descriptors are laid out otherwise (dBASE II, dBASE 7), and with status 0
// after one key at a 51st field.
Structure read_structure(Console& console, DatabaseFile& file, const DatabaseNames& names);

}  // namespace talvenor
