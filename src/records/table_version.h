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
  Dbt,  // NAME.DBT, dBASE's
  Fpt,  // NAME.FPT, FoxPro's
};

// The kind of table, as an engine that opens it sees it: dBASE III's own,
// FoxPro's and Visual FoxPro's (one driver opens both), or another, which
// the engines of the program file do not open. Each dialect says in its row
// which kinds it opens and with which driver.
enum class TableFamily { kDbaseIII, kFoxPro, kOther };

// The file formats of a table, as far as the program that opens it cares:
// dBASE III's own (memo file NAME.DBT) or FoxPro's (memo file NAME.FPT).
enum class TableFormat { kDbase, kFoxPro };

inline TableFormat format_of(TableFamily family) {
  return family == TableFamily::kFoxPro ? TableFormat::kFoxPro : TableFormat::kDbase;
}

// What header byte 0 says about a table.
struct TableVersion {
  std::uint8_t byte;
  const char* program;  // the program that writes it, as the messages name it
  TableHandling handling;
  MemoFile memo;
  TableFamily family;
  bool memo_flag;  // header byte 28's 0x02 says whether there is a memo file
};

// The entry for `byte`, or nullptr when no known program writes it: such a
// table is read as dBASE III's own.
const TableVersion* find_table_version(std::uint8_t byte);

// The family of a table with header byte 0 `byte`: dBASE III's for a byte no
// known program writes.
inline TableFamily family_of(const TableVersion* version) {
  return version ? version->family : TableFamily::kDbaseIII;
}

}  // namespace talvenor
