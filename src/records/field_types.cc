#include "records/field_types.h"

#include <cstring>

namespace talvenor {

namespace {

constexpr FieldAccess kEdited = FieldAccess::kEdited;
constexpr FieldPrint kNone = FieldPrint::kNone;
constexpr FieldPrint kCharacter = FieldPrint::kCharacter;
constexpr FieldPrint kNumber = FieldPrint::kNumber;
constexpr FieldPrint kDate = FieldPrint::kDate;
constexpr FieldPrint kLogical = FieldPrint::kLogical;

// clang-format off
constexpr FieldType kFieldTypes[] = {
  // letter name            declaration  blank                                   picture              valid              read     write    past   access   memo   decimals index  print       total
  {'C', "character",        "SPACE(0)",  "SPACE({LENGTH:-2})\t&& Character Field", "@S20",             nullptr,           nullptr, nullptr, false, kEdited, false, false,   true, kCharacter, false},
  {'N', "numeric",          "{ZEROS}",   "{ZERO}\t\t&& Numeric Field",             "{NUMERIC_PICTURE}", "{NUMERIC_VALID}", nullptr, nullptr, false, kEdited, false, true,    true, kNumber, true},
  {'D', "date",             "DATE()",    "DATE()\t\t&& Date Field",                "@D",               nullptr,           nullptr, nullptr, false, kEdited, false, false,   false, kDate, false},
  {'L', "logical",          ".T.  ",     ".T.\t\t&& Logical Field",                "@Y",               nullptr,           nullptr, nullptr, false, kEdited, false, false,   false, kLogical, false},
  {'M', "memo",             "SPACE(0)",  nullptr,                                  nullptr,            nullptr,           nullptr, nullptr, false, kEdited, true,  false,   false, kNone, false},
  // dBASE IV's floating-point numeric: a numeric field to the program.
  {'F', "floating numeric", "{ZEROS}",   "{ZERO}\t\t&& Numeric Field",             "{NUMERIC_PICTURE}", "{NUMERIC_VALID}", nullptr, nullptr, false, kEdited, false, true,    true, kNumber, true},
  // FoxPro's binary memos (blob, general, picture) and Visual FoxPro's
  // null flags: carried along like any other letter, but never the key.
  {'W', "blob",             nullptr,     nullptr,                                  nullptr,            nullptr,           nullptr, nullptr, false, kEdited, false, false,   false, kNone, false},
  {'G', "general",          nullptr,     nullptr,                                  nullptr,            nullptr,           nullptr, nullptr, false, kEdited, false, false,   false, kNone, false},
  {'P', "picture",          nullptr,     nullptr,                                  nullptr,            nullptr,           nullptr, nullptr, false, kEdited, false, false,   false, kNone, false},
  {'0', "null flags",       nullptr,     nullptr,                                  nullptr,            nullptr,           nullptr, nullptr, false, kEdited, false, false,   false, kNone, false},
};
// Any other letter is carried along: transferred as it is.
constexpr FieldType kOtherType =
  {'?', "unknown",          nullptr,     nullptr,                                  nullptr,            nullptr,           nullptr, nullptr, false, kEdited, false, false,   true, kNone, false};
// clang-format on

}  // namespace

const FieldType* find_field_type(char letter) {
  for (const FieldType& t : kFieldTypes)
    if (t.letter == letter) return &t;
  return nullptr;
}

const FieldType& field_type(char letter) {
  const FieldType* t = find_field_type(letter);
  return t ? *t : kOtherType;
}

bool is_null_flags(const FieldDescriptor& f) {
  // Visual FoxPro gives this field of its table the type 0.
  return f.type == '0' && std::strcmp(f.name, "_NullFlags") == 0;
}

}  // namespace talvenor
