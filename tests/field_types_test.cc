#include "records/field_types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generator_fixture.h"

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

// The text of `slot` for the one field `f` as the dBASE III Plus program
// has it, "(none)" when the field's type has none.
std::string text_or_none(const char* slot, const FieldDescriptor& f) {
  FieldTable fields;
  fields.fields[fields.count++] = f;
  bool none = false;
  const std::string text = testing::generated("F", fields, 1, [&](const GeneratorContext& ctx) {
    const FieldSlots slots = ctx.field_slots(1);
    none = slots.find(slot) == nullptr;
    if (!none) ctx.print(std::string("{") + slot + "}", slots);
  });
  return none ? "(none)" : text;
}

// Each type letter's texts, as the declarations, _BLNK and the form lines use them.
// F, dBASE IV's floating-point numeric, is a numeric field to the program;
// other letters get no declaration, no blank value and no picture.
TEST(FieldTypes, TextsOfEachLetter) {
  struct Case {
    char type;
    int length, decimals;
    const char* declaration;
    const char* blank;
    const char* picture;
    bool index_key;
    bool known_to_dbase;
  } cases[] = {
      {'C', 5, 0, "SPACE(0)", "SPACE(5 )\t&& Character Field", "@S20", true, true},
      {'C', 200, 0, "SPACE(0)", "SPACE(200)\t&& Character Field", "@S20", true, true},
      {'N', 8, 2, "000000.00", "0.00\t\t&& Numeric Field", "@B99999.99", true, true},
      {'N', 5, 0, "00000.", "0.\t\t&& Numeric Field", "@B99999.", true, true},
      {'N', 2, 3, ".000", "0.000\t\t&& Numeric Field", "@B.999", true, true},
      {'F', 8, 2, "000000.00", "0.00\t\t&& Numeric Field", "@B99999.99", true, false},
      {'F', 5, 0, "00000.", "0.\t\t&& Numeric Field", "@B99999.", true, false},
      {'F', 2, 3, ".000", "0.000\t\t&& Numeric Field", "@B.999", true, false},
      {'D', 8, 0, "DATE()", "DATE()\t\t&& Date Field", "@D", false, true},
      {'L', 1, 0, ".T.  ", ".T.\t\t&& Logical Field", "@Y", false, true},
      {'M', 10, 0, "SPACE(0)", "(none)", "(none)", false, true},
      {'X', 4, 0, "(none)", "(none)", "(none)", true, false},
      {'I', 4, 0, "(none)", "(none)", "(none)", true, false},
      {'T', 8, 0, "(none)", "(none)", "(none)", true, false},
      {'Y', 8, 4, "(none)", "(none)", "(none)", true, false},
      // FoxPro's binary memos and Visual FoxPro's null flags are never the key.
      {'G', 10, 0, "(none)", "(none)", "(none)", false, false},
      {'W', 4, 0, "(none)", "(none)", "(none)", false, false},
      {'P', 4, 0, "(none)", "(none)", "(none)", false, false},
      {'0', 1, 0, "(none)", "(none)", "(none)", false, false},
      {'n', 8, 2, "(none)", "(none)", "(none)", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.type) + std::to_string(c.length));
    FieldDescriptor f = field(c.type, c.length, c.decimals);
    const FieldType& t = field_type(f);
    EXPECT_EQ(text_or_none("DECLARATION", f), c.declaration);
    EXPECT_EQ(text_or_none("BLANK", f), c.blank);
    EXPECT_EQ(text_or_none("PICTURE", f), c.picture);
    EXPECT_EQ(can_be_index_field(f), c.index_key);
    EXPECT_EQ(std::strchr(kDbaseDialect.known_type_letters, c.type) != nullptr, c.known_to_dbase);
    EXPECT_EQ(t.memo, c.type == 'M');
    EXPECT_EQ(t.listed_with_decimals, c.type == 'N' || c.type == 'F');
  }
}

}  // namespace
}  // namespace talvenor
