#pragma once

// dBASE III database bytes for tests: a 32-byte header, one 32-byte
// descriptor per field, the terminator and (optionally) records behind it.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace talvenor::testing {

struct DbfField {
  std::string name;  // up to 11 bytes, NUL-padded
  char type;
  int length;
  int decimals = 0;
};

inline std::vector<std::uint8_t> dbf_descriptor(const DbfField& f) {
  std::vector<std::uint8_t> d(32, 0);
  std::memcpy(d.data(), f.name.data(), std::min<std::size_t>(f.name.size(), 11));
  d[11] = static_cast<std::uint8_t>(f.type);
  d[16] = static_cast<std::uint8_t>(f.length);
  d[17] = static_cast<std::uint8_t>(f.decimals);
  return d;
}

// `version` is header byte 0, the program that wrote the table: 0x03 dBASE III.
inline std::vector<std::uint8_t> dbf_bytes(const std::vector<DbfField>& fields,
                                           std::size_t record_bytes = 0,
                                           std::uint8_t version = 0x03) {
  std::vector<std::uint8_t> bytes(32, 0);
  bytes[0] = version;
  bytes[1] = 88;
  bytes[2] = 6;
  bytes[3] = 15;
  unsigned header = 32 + 32 * static_cast<unsigned>(fields.size()) + 1;
  bytes[8] = static_cast<std::uint8_t>(header & 0xFF);
  bytes[9] = static_cast<std::uint8_t>(header >> 8);
  for (const DbfField& f : fields) {
    std::vector<std::uint8_t> d = dbf_descriptor(f);
    bytes.insert(bytes.end(), d.begin(), d.end());
  }
  bytes.push_back(0x0D);
  bytes.insert(bytes.end(), record_bytes, ' ');
  bytes.push_back(0x1A);
  return bytes;
}

// n character fields named F1, F2, ...
inline std::vector<DbfField> character_fields(int n, int length = 10) {
  std::vector<DbfField> fields;
  for (int i = 1; i <= n; ++i) fields.push_back({"F" + std::to_string(i), 'C', length});
  return fields;
}

}  // namespace talvenor::testing
