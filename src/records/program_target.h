#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/code_pages.h"

namespace talvenor {

struct Dialect;
extern const Dialect kDbaseDialect;

// The letter case of the database's file name as found on disk; a program
// that runs where file names keep their case asks for its files so.
enum class FileCase { kUpper, kLower, kMixed };

// The letter case of a file's name: its letters all upper, all lower, or both.
inline FileCase file_case_of(std::string_view name) {
  bool upper = false;
  bool lower = false;
  for (char c : name) {
    upper = upper || (c >= 'A' && c <= 'Z');
    lower = lower || (c >= 'a' && c <= 'z');
  }
  if (upper && lower) return FileCase::kMixed;
  return lower ? FileCase::kLower : FileCase::kUpper;
}

// A NETIO server, as host and port.
struct NetioAddress {
  std::string host;
  int port = 2941;
};

// What the program file is written for, as the command line chose it: the
// language (one row of the dialect table), the code page of the table's
// text where the user names it (else the table's header says it), whether
// several users share the table, and the NETIO server it is on, if any (a
// program that reaches one shares its table).
struct ProgramTarget {
  const Dialect* dialect = &kDbaseDialect;
  std::optional<ChosenCodePage> code_page;
  bool shared = false;
  std::optional<NetioAddress> netio;
};

}  // namespace talvenor
