#pragma once

#include <cstdint>

namespace talvenor {

// How a run treats a table, by the program that wrote it.
enum class TableHandling {
  Native,   // dBASE III's own: read with no remark
  Foreign,  // 32-byte descriptors, read as usual; dBASE III Plus cannot open it
  Refused,  // descriptors of another layout: its fields cannot be read
};

// The file that holds a table's memo fields, next to NAME.DBF.
enum class MemoFile {
  None,
  Dbt,  // NAME.DBT, the file the program file looks for
  Fpt,  // NAME.FPT, FoxPro's
};

// Which of Harbour's database drivers opens a table, if any.
enum class HarbourDriver {
  Dbfntx,  // dBASE III's tables, the default driver
  Dbfcdx,  // FoxPro's, with their memos in NAME.FPT
  None,    // Harbour cannot open it
};

// What header byte 0 says about a table.
struct TableVersion {
  std::uint8_t byte;
  const char* program;  // the program that writes it, as the messages name it
  TableHandling handling;
  MemoFile memo;
  HarbourDriver harbour;
};

// The entry for `byte`, or nullptr when no known program writes it: such a
// table is read as dBASE III's own.
const TableVersion* find_table_version(std::uint8_t byte);

}  // namespace talvenor
