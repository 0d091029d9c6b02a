#include "records/table_version.h"

namespace talvenor {

namespace {

// dBASE II has a header of another shape; dBASE 7 has 48-byte descriptors
// with 32-character names. The others have dBASE III's 32-byte descriptors.
// The FoxPro driver of the engines opens FoxPro 2 tables (0xF5) and Visual
// FoxPro's, not FoxBASE+'s (0xFB); dBASE IV's they take for damaged ones.
// clang-format off
constexpr TableVersion kVersions[] = {
    // byte  program          handling                memo             family                  byte 28
    {0x02, "dBASE II",      TableHandling::Refused,  MemoFile::None,  TableFamily::kOther,    false},
    {0x03, "dBASE III",     TableHandling::Native,   MemoFile::None,  TableFamily::kDbaseIII, false},
    {0x04, "dBASE 7",       TableHandling::Refused,  MemoFile::None,  TableFamily::kOther,    false},
    {0x30, "Visual FoxPro", TableHandling::Foreign,  MemoFile::Fpt,   TableFamily::kFoxPro,   true},
    {0x31, "Visual FoxPro", TableHandling::Foreign,  MemoFile::Fpt,   TableFamily::kFoxPro,   true},  // autoincrement fields
    {0x32, "Visual FoxPro", TableHandling::Foreign,  MemoFile::Fpt,   TableFamily::kFoxPro,   true},  // varchar fields
    {0x43, "dBASE IV",      TableHandling::Foreign,  MemoFile::None,  TableFamily::kOther,    false},  // SQL table
    {0x63, "dBASE IV",      TableHandling::Foreign,  MemoFile::None,  TableFamily::kOther,    false},  // SQL system table
    {0x83, "dBASE III",     TableHandling::Native,   MemoFile::Dbt,   TableFamily::kDbaseIII, false},
    {0x8B, "dBASE IV",      TableHandling::Foreign,  MemoFile::Dbt,   TableFamily::kOther,    false},
    {0x8C, "dBASE 7",       TableHandling::Refused,  MemoFile::Dbt,   TableFamily::kOther,    false},
    {0xCB, "dBASE IV",      TableHandling::Foreign,  MemoFile::Dbt,   TableFamily::kOther,    false},  // SQL table
    {0xF5, "FoxPro",        TableHandling::Foreign,  MemoFile::Fpt,   TableFamily::kFoxPro,   false},
    {0xFB, "FoxPro",        TableHandling::Foreign,  MemoFile::Fpt,   TableFamily::kOther,    false},
};
// clang-format on

}  // namespace

const TableVersion* find_table_version(std::uint8_t byte) {
  for (const TableVersion& v : kVersions)
    if (v.byte == byte) return &v;
  return nullptr;
}

}  // namespace talvenor
