#include "driver/table_version.h"

namespace talvenor {

namespace {

// dBASE II has a header of another shape; dBASE 7 has 48-byte descriptors
// with 32-character names. The others have dBASE III's 32-byte descriptors.
constexpr TableVersion kVersions[] = {
    {0x02, "dBASE II", TableHandling::Refused, MemoFile::None},
    {0x03, "dBASE III", TableHandling::Native, MemoFile::None},
    {0x04, "dBASE 7", TableHandling::Refused, MemoFile::None},
    {0x30, "Visual FoxPro", TableHandling::Foreign, MemoFile::Fpt},
    {0x31, "Visual FoxPro", TableHandling::Foreign, MemoFile::Fpt},  // autoincrement fields
    {0x32, "Visual FoxPro", TableHandling::Foreign, MemoFile::Fpt},  // varchar fields
    {0x43, "dBASE IV", TableHandling::Foreign, MemoFile::None},      // SQL table
    {0x63, "dBASE IV", TableHandling::Foreign, MemoFile::None},      // SQL system table
    {0x83, "dBASE III", TableHandling::Native, MemoFile::Dbt},
    {0x8B, "dBASE IV", TableHandling::Foreign, MemoFile::Dbt},
    {0x8C, "dBASE 7", TableHandling::Refused, MemoFile::Dbt},
    {0xCB, "dBASE IV", TableHandling::Foreign, MemoFile::Dbt},       // SQL table
    {0xF5, "FoxPro", TableHandling::Foreign, MemoFile::Fpt},
    {0xFB, "FoxPro", TableHandling::Foreign, MemoFile::Fpt},
};

}  // namespace

const TableVersion* find_table_version(std::uint8_t byte) {
  for (const TableVersion& v : kVersions)
    if (v.byte == byte) return &v;
  return nullptr;
}

}  // namespace talvenor
