/*
 * Checks the lookup of a version byte from both sides. Fourteen listed bytes must each yield an
 * entry with the right program, handling and memo kind, and a sweep over all 256 values must find
 * no further ones.
 */
#include "records/table_version.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace talvenor {
namespace {

TEST(TableVersion, EachKnownByteNamesItsProgramHandlingAndMemoFile) {
  const struct {
    std::uint8_t byte;
    const char* program;
    TableHandling handling;
    MemoFile memo;
  } cases[] = {
      {0x02, "dBASE II", TableHandling::Refused, MemoFile::None},
      {0x03, "dBASE III", TableHandling::Native, MemoFile::None},
      {0x04, "dBASE 7", TableHandling::Refused, MemoFile::None},
      {0x30, "Visual FoxPro", TableHandling::Foreign, MemoFile::Fpt},
      {0x31, "Visual FoxPro", TableHandling::Foreign, MemoFile::Fpt},
      {0x32, "Visual FoxPro", TableHandling::Foreign, MemoFile::Fpt},
      {0x43, "dBASE IV", TableHandling::Foreign, MemoFile::None},
      {0x63, "dBASE IV", TableHandling::Foreign, MemoFile::None},
      {0x83, "dBASE III", TableHandling::Native, MemoFile::Dbt},
      {0x8B, "dBASE IV", TableHandling::Foreign, MemoFile::Dbt},
      {0x8C, "dBASE 7", TableHandling::Refused, MemoFile::Dbt},
      {0xCB, "dBASE IV", TableHandling::Foreign, MemoFile::Dbt},
      {0xF5, "FoxPro", TableHandling::Foreign, MemoFile::Fpt},
      {0xFB, "FoxPro", TableHandling::Foreign, MemoFile::Fpt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    const TableVersion* v = find_table_version(c.byte);
    // Stops the test on a miss, since the lines below dereference the pointer.
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->byte, c.byte);
    // Wrapping in std::string compares characters; two char pointers would compare addresses.
    EXPECT_EQ(std::string(v->program), c.program);
    EXPECT_EQ(v->handling, c.handling);
    EXPECT_EQ(v->memo, c.memo);
  }
  int known = 0;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
  // end.
  for (int byte = 0; byte <= 255; ++byte)
    if (find_table_version(static_cast<std::uint8_t>(byte))) ++known;
  EXPECT_EQ(known, static_cast<int>(std::size(cases)));  // every other byte is unknown
}

}  // namespace
}  // namespace talvenor
