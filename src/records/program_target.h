#pragma once

#include <optional>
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

// What the program file is written for, as the command line chose it: the
// language (one row of the dialect table), and the code page of the table's
// text where the user names it (else the table's header says it).
struct ProgramTarget {
  const Dialect* dialect = &kDbaseDialect;
  std::optional<ChosenCodePage> code_page;
};

}  // namespace talvenor
