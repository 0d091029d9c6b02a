#include "driver/table_version.h"

namespace talvenor {

namespace {

// dBASE II has a header of another shape; dBASE 7 has 48-byte descriptors
// with 32-character names. The others have dBASE III's 32-byte descriptors.
// Harbour's drivers open dBASE III's and FoxPro's tables and take any other
// for a damaged one.
// clang-format off
constexpr TableVersion kVersions[] = {
    // byte  program          handling                  memo             Harbour
    {0x02, "dBASE II",      TableHandling::Refused, MemoFile::None, HarbourDriver::None},
    {0x03, "dBASE III",     TableHandling::Native,  MemoFile::None, HarbourDriver::Dbfntx},
    {0x04, "dBASE 7",       TableHandling::Refused, MemoFile::None, HarbourDriver::None},
    {0x30, "Visual FoxPro", TableHandling::Foreign, MemoFile::Fpt,  HarbourDriver::Dbfcdx},
    {0x31, "Visual FoxPro", TableHandling::Foreign, MemoFile::Fpt,  HarbourDriver::Dbfcdx},  // autoincrement fields
    {0x32, "Visual FoxPro", TableHandling::Foreign, MemoFile::Fpt,  HarbourDriver::Dbfcdx},  // varchar fields
    {0x43, "dBASE IV",      TableHandling::Foreign, MemoFile::None, HarbourDriver::None},    // SQL table
    {0x63, "dBASE IV",      TableHandling::Foreign, MemoFile::None, HarbourDriver::None},    // SQL system table
    {0x83, "dBASE III",     TableHandling::Native,  MemoFile::Dbt,  HarbourDriver::Dbfntx},
    {0x8B, "dBASE IV",      TableHandling::Foreign, MemoFile::Dbt,  HarbourDriver::None},
    {0x8C, "dBASE 7",       TableHandling::Refused, MemoFile::Dbt,  HarbourDriver::None},
    {0xCB, "dBASE IV",      TableHandling::Foreign, MemoFile::Dbt,  HarbourDriver::None},    // SQL table
    {0xF5, "FoxPro",        TableHandling::Foreign, MemoFile::Fpt,  HarbourDriver::Dbfcdx},
    {0xFB, "FoxPro",        TableHandling::Foreign, MemoFile::Fpt,  HarbourDriver::None},
};
// clang-format on

}  // namespace

const TableVersion* find_table_version(std::uint8_t byte) {
  for (const TableVersion& v : kVersions)
    if (v.byte == byte) return &v;
  return nullptr;
}

}  // namespace talvenor
