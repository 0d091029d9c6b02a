#include "generator/structure_template.h"

#include <cstddef>

#include "generator/form_bytes.h"

namespace talvenor {

namespace {

struct TemplateField {
  const char* name;
  char type;
  unsigned length;
};

// The fields of dBASE III Plus's COPY STRUCTURE EXTENDED, as CREATE FROM
// reads them.
constexpr TemplateField kFields[] = {
    {"FIELD_NAME", 'C', 10},
    {"FIELD_TYPE", 'C', 1},
    {"FIELD_LEN", 'N', 3},
    {"FIELD_DEC", 'N', 3},
};
constexpr std::size_t kFieldCount = sizeof kFields / sizeof kFields[0];

constexpr char kDbaseIII = 0x03;
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kTypeAt = 11;
constexpr std::size_t kLengthAt = 16;  // then the decimal count, 0 for all four
constexpr char kTerminator = 0x0D;
constexpr char kEndOfFile = 0x1A;

}  // namespace

std::string structure_template(DbfDate last_update) {
  // The header: version, date (years since 1900, month, day), record count
  // 0, header length, record length; the rest zero.
  std::string bytes(kHeaderSize + kDescriptorSize * kFieldCount, '\0');
  bytes[0] = kDbaseIII;
  bytes[1] = static_cast<char>(last_update.year - 1900);
  bytes[2] = static_cast<char>(last_update.month);
  bytes[3] = static_cast<char>(last_update.day);
  put_word(bytes, 8, bytes.size() + 1);  // with the terminator
  std::size_t record_length = 1;  // the deletion flag
  for (const TemplateField& f : kFields) record_length += f.length;
  put_word(bytes, 10, record_length);

  std::size_t at = kHeaderSize;
  for (const TemplateField& f : kFields) {
    // The name NUL-padded in 11 bytes.
    put_text(bytes, at, f.name);
    bytes[at + kTypeAt] = f.type;
    bytes[at + kLengthAt] = static_cast<char>(f.length);
    at += kDescriptorSize;
  }
  bytes += kTerminator;
  bytes += kEndOfFile;
  return bytes;
}

}  // namespace talvenor
