/*
 * Tests field names on their own and against the rest of the table. One function holds a name to
 * the dialect's spelling rule; three look for duplicates, folding only ASCII a to z, so other
 * bytes must match exactly. The two quoting functions rest on one byte test and so agree. No state
 * is kept between calls.
 */
#include "records/field_names.h"

#include <cstring>

namespace talvenor {

namespace {

// Takes an unsigned char because a byte from 128 up, negative in a signed char, would pass c < 32
// as a control code.
bool breaks_quotes(unsigned char c) { return c < 32 || c == 127 || c == '"' || c == '&'; }

// Two field names, as same_ignoring_case has them, read up to their NULs:
// every field is held against every other, and most differ early.
bool same_field_name(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const char x = *a >= 'a' && *a <= 'z' ? static_cast<char>(*a - 'a' + 'A') : *a;
    const char y = *b >= 'a' && *b <= 'z' ? static_cast<char>(*b - 'a' + 'A') : *b;
    if (x != y) return false;
    // x equals y here, so one test finds the end of both names.
    if (x == '\0') return true;
  }
}

}  // namespace

bool usable_field_name(const Dialect& dialect, std::string_view name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    const bool underscore = c == '_';
    if (i == 0 ? !(letter || (underscore && dialect.name_may_begin_with_underscore))
               : !(letter || digit || underscore))
      return false;
  }
  return true;
}

int earlier_field_of_that_name(const FieldTable& fields, int i) {
  for (int j = 1; j < i; ++j)
    if (same_field_name(fields.field(j).name, fields.field(i).name)) return j;
  return 0;
}

bool shares_its_name(const FieldTable& fields, int i) {
  // Without j != i every field would match itself.
  for (int j = 1; j <= fields.count; ++j)
    if (j != i && same_field_name(fields.field(j).name, fields.field(i).name)) return true;
  return false;
}

std::vector<int> first_fields_of_their_names(const FieldTable& fields) {
  // Each name folded once into a key of its own width, so that the pairs
  // compare as two words rather than letter by letter.
  struct Key {
    char bytes[sizeof(FieldDescriptor::name)] = {};
    bool operator==(const Key& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
  };
  // Keys start zeroed and stay so past the NUL, so comparing whole keys equals comparing names;
  // fields.count must not exceed kMaxFields.
  Key keys[FieldTable::kMaxFields];
  for (int i = 1; i <= fields.count; ++i) {
    const char* name = fields.field(i).name;
    Key& key = keys[i - 1];
    for (std::size_t n = 0; n < sizeof key.bytes && name[n] != '\0'; ++n)
      key.bytes[n] = name[n] >= 'a' && name[n] <= 'z' ? static_cast<char>(name[n] - 'a' + 'A') : name[n];
  }
  std::vector<int> first(static_cast<std::size_t>(fields.count));
  for (int i = 1; i <= fields.count; ++i) {
    // The search stops at i at the latest: NAME, CITY, name give 1, 2, 1.
    int j = 1;
    while (j < i && !(keys[j - 1] == keys[i - 1])) ++j;
    first[static_cast<std::size_t>(i - 1)] = j;
  }
  return first;
}

std::string name_in_quotes(std::string_view name) {
  std::string shown(name);
  // Replaced byte for byte, so the length stays: A&B becomes A?B.
  for (char& c : shown)
    if (breaks_quotes(static_cast<unsigned char>(c))) c = '?';
  return shown;
}

bool quotes_hold_name(std::string_view name) {
  for (unsigned char c : name)
    if (breaks_quotes(c)) return false;
  return true;
}

}  // namespace talvenor
