#include "records/field_types.h"

#include <cstring>

namespace talvenor {

namespace {

// clang-format off
constexpr FieldType kFieldTypes[] = {
  // letter name            declaration  blank                                   picture              memo   decimals index  dBASE
  {'C', "character",        "SPACE(0)",  "SPACE({LENGTH:-2})\t&& Character Field", "@S20",             false, false,   true,  true},
  {'N', "numeric",          "{ZEROS}",   "{ZERO}\t\t&& Numeric Field",             "{NUMERIC_PICTURE}", false, true,    true,  true},
  {'D', "date",             "DATE()",    "DATE()\t\t&& Date Field",                "@D",               false, false,   false, true},
  {'L', "logical",          ".T.  ",     ".T.\t\t&& Logical Field",                "@Y",               false, false,   false, true},
  {'M', "memo",             "SPACE(0)",  nullptr,                                  nullptr,            true,  false,   false, true},
  // dBASE IV's floating-point numeric: a numeric field to the program.
  {'F', "floating numeric", "{ZEROS}",   "{ZERO}\t\t&& Numeric Field",             "{NUMERIC_PICTURE}", false, true,    true,  false},
};
// Any other letter is carried along: transferred as it is.
constexpr FieldType kOtherType =
  {'?', "unknown",          nullptr,     nullptr,                                  nullptr,            false, false,   true,  false};
// clang-format on

}  // namespace

const FieldType& field_type(char letter) {
  for (const FieldType& t : kFieldTypes)
    if (t.letter == letter) return t;
  return kOtherType;
}

bool is_null_flags(const FieldDescriptor& f) {
  // Visual FoxPro gives this field of its table the type 0.
  return f.type == '0' && std::strcmp(f.name, "_NullFlags") == 0;
}

}  // namespace talvenor
