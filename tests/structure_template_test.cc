#include "generator/structure_template.h"

#include <gtest/gtest.h>

#include <string>

namespace talvenor {
namespace {

// The descriptor of one field: its name NUL-padded in 11 bytes, the type,
// 4 zero bytes, the length, the decimal count 0, 14 zero bytes.
std::string descriptor(const std::string& name, char type, int length) {
  std::string d(32, '\0');
  d.replace(0, name.size(), name);
  d[11] = type;
  d[16] = static_cast<char>(length);
  return d;
}

TEST(StructureTemplate, Bytes) {
  // The header: dBASE III without memo, last updated 2026-03-14 (the year
  // since 1900), no records, a header of 32 + 4 * 32 + 1 = 161 bytes, a
  // record of 1 + 10 + 1 + 3 + 3 = 18; then 20 zero bytes.
  std::string expected = std::string("\x03\x7e\x03\x0e", 4) + std::string(4, '\0') +
                         std::string("\xa1\x00\x12\x00", 4) + std::string(20, '\0');
  expected += descriptor("FIELD_NAME", 'C', 10);
  expected += descriptor("FIELD_TYPE", 'C', 1);
  expected += descriptor("FIELD_LEN", 'N', 3);
  expected += descriptor("FIELD_DEC", 'N', 3);
  expected += "\x0d\x1a";  // the header's terminator, the end of the file
  EXPECT_EQ(structure_template({2026, 3, 14}), expected);
}

TEST(StructureTemplate, DateOfLastUpdate) {
  struct Case {
    DbfDate date;
    const char* bytes;  // 1 to 3: the year since 1900, the month, the day
  } cases[] = {
      {{1900, 1, 1}, "\x00\x01\x01"},
      {{1999, 12, 31}, "\x63\x0c\x1f"},
      {{2000, 2, 29}, "\x64\x02\x1d"},
      {{2155, 6, 30}, "\xff\x06\x1e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.year);
    EXPECT_EQ(structure_template(c.date).substr(1, 3), std::string(c.bytes, 3));
  }
}

}  // namespace
}  // namespace talvenor
