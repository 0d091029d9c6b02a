#include "records/field_types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace talvenor {
namespace {

FieldDescriptor field(char type, int length, int decimals) {
  FieldDescriptor f;
  std::strcpy(f.name, "F");
  f.type = type;
  f.length = static_cast<std::uint8_t>(length);
  f.decimals = static_cast<std::uint8_t>(decimals);
  return f;
}

std::string text_or_none(const char* text, const FieldDescriptor& f, Dialect d) {
  return text == nullptr ? "(none)" : field_text(text, f, d);
}

// Each type letter's texts, as the declarations, _BLNK and the form lines use them.
TEST(FieldTypes, TextsOfEachLetter) {
  struct Case {
    char type;
    int length, decimals;
    const char* declaration;
    const char* blank;
    const char* picture;
    bool index_key;
  } cases[] = {
      {'C', 5, 0, "SPACE(0)", "SPACE(5 )\t&& Character Field", "@S20\"", true},
      {'C', 200, 0, "SPACE(0)", "SPACE(200)\t&& Character Field", "@S20\"", true},
      {'N', 8, 2, "000000.00", "0.00\t\t&& Numeric Field", "@B999999.99\"", true},
      {'N', 5, 0, "00000.", "0.\t\t&& Numeric Field", "@B99999.\"", true},
      {'N', 2, 3, ".000", "0.000\t\t&& Numeric Field", "@B.999\"", true},
      {'D', 8, 0, "DATE()", "DATE()\t\t&& Date Field", "@D\"", false},
      {'L', 1, 0, ".T.  ", ".T.\t\t&& Logical Field", "@Y\"", false},
      {'M', 10, 0, "SPACE(0)", "(none)", "(none)", false},
      {'X', 4, 0, "(none)", "(none)", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.type) + std::to_string(c.length));
    FieldDescriptor f = field(c.type, c.length, c.decimals);
    const FieldType& t = field_type(f);
    EXPECT_EQ(text_or_none(t.declaration, f, Dialect::kDbase), c.declaration);
    EXPECT_EQ(text_or_none(t.blank, f, Dialect::kDbase), c.blank);
    EXPECT_EQ(text_or_none(t.picture, f, Dialect::kDbase), c.picture);
    EXPECT_EQ(can_be_index_field(f), c.index_key);
    EXPECT_EQ(t.memo, c.type == 'M');
    EXPECT_EQ(t.listed_with_decimals, c.type == 'N');
  }
}

}  // namespace
}  // namespace talvenor
