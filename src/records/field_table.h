#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace talvenor {

// One field of the database, from its 32-byte descriptor.
struct FieldDescriptor {
  char name[12] = {};  // the bytes before the first NUL, all 11 when there is none
  char type = 0;       // C, N, D, L or M in a dBASE III file; others carried along
  std::uint8_t length = 0;
  std::uint8_t decimals = 0;
};

// The fields of the database in descriptor order, numbered from 1.
struct FieldTable {
  static constexpr int kMaxFields = 50;
  FieldDescriptor fields[kMaxFields];
  int count = 0;

  // Field number i, 1 to count.
  const FieldDescriptor& field(int i) const { return fields[i - 1]; }
};

// The characters of a memory variable's name that dBASE III Plus tells apart.
constexpr std::size_t kMaxMemvarName = 10;

// The memory variable of field i: "NAME_i", with NAME cut where that would
// be longer than 10 characters (CUSTOMER_9, then CUSTOME_10).
std::string memvar_name(const std::string& database_name, int field_number);

// The memory variable names of fields 1 to n.
std::vector<std::string> make_memvar_names(const std::string& database_name, int field_count);

}  // namespace talvenor
