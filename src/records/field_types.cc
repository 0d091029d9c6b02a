#include "records/field_types.h"

#include <cstdio>
#include <cstring>

namespace talvenor {

namespace {

// clang-format off
constexpr FieldType kFieldTypes[] = {
  // letter name            declaration  blank                                 picture              memo   decimals index  dBASE
  {'C', "character",        "SPACE(0)",  "SPACE({length})\t&& Character Field", "@S20",             false, false,   true,  true},
  {'N', "numeric",          "{zeros}",   "{zero}\t\t&& Numeric Field",          "{numeric_picture}", false, true,    true,  true},
  {'D', "date",             "DATE()",    "DATE()\t\t&& Date Field",             "@D",               false, false,   false, true},
  {'L', "logical",          ".T.  ",     ".T.\t\t&& Logical Field",             "@Y",               false, false,   false, true},
  {'M', "memo",             "SPACE(0)",  nullptr,                               nullptr,            true,  false,   false, true},
  // dBASE IV's floating-point numeric: a numeric field to the program.
  {'F', "floating numeric", "{zeros}",   "{zero}\t\t&& Numeric Field",          "{numeric_picture}", false, true,    true,  false},
};
// Any other letter is carried along: no variable of its own, no picture,
// transferred as it is.
constexpr FieldType kOtherType =
  {'?', "unknown",          nullptr,     nullptr,                               nullptr,            false, false,   true,  false};
// clang-format on

std::string repeated(char c, int times) { return times > 0 ? std::string(times, c) : std::string(); }

// The numeric literals: dBASE III Plus writes a point also without decimals
// ("00000."); Harbour takes no literal that ends in a point.
std::string numeric_literal(int whole, int decimals, Dialect dialect) {
  std::string text = repeated('0', whole);
  if (dialect == Dialect::kHarbour && decimals == 0) return text.empty() ? "0" : text;
  return text + "." + repeated('0', decimals);
}

// As many places as the field has: with decimals the point takes one of them.
// Harbour's GET takes more digits than the template has when the picture has
// the @B function, so there the template alone bounds them.
std::string numeric_picture(const FieldDescriptor& f, Dialect dialect) {
  const int whole = f.decimals > 0 ? f.length - f.decimals - 1 : f.length;
  if (dialect == Dialect::kHarbour)
    return repeated('9', whole) + (f.decimals > 0 ? "." + repeated('9', f.decimals) : "");
  return "@B" + repeated('9', whole) + "." + repeated('9', f.decimals);
}

std::string placeholder(std::string_view name, const FieldDescriptor& f, Dialect dialect) {
  if (name == "zeros") return numeric_literal(f.length - f.decimals, f.decimals, dialect);
  if (name == "zero") return numeric_literal(1, f.decimals, dialect);
  if (name == "numeric_picture") return numeric_picture(f, dialect);
  if (name == "length") {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%-2d", static_cast<int>(f.length));
    return digits;
  }
  return "{" + std::string(name) + "}";
}

}  // namespace

const FieldType& field_type(char letter) {
  for (const FieldType& t : kFieldTypes)
    if (t.letter == letter) return t;
  return kOtherType;
}

bool hidden_from_harbour(const FieldDescriptor& f) {
  // Visual FoxPro gives this bookkeeping field of its table the type 0.
  return f.type == '0' && std::strcmp(f.name, "_NullFlags") == 0;
}

bool storable_in_harbour(const FieldDescriptor& f) {
  const FieldType& t = field_type(f);
  return !t.listed_with_decimals || f.decimals == 0 || f.length >= f.decimals + 2;
}

std::string field_text(const char* text, const FieldDescriptor& f, Dialect dialect) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    const char* close = *p == '{' ? std::strchr(p, '}') : nullptr;
    if (close == nullptr) {
      out += *p;
      continue;
    }
    out += placeholder(std::string_view(p + 1, static_cast<std::size_t>(close - p - 1)), f, dialect);
    p = close;
  }
  return out;
}

}  // namespace talvenor
