#pragma once

#include <string_view>

namespace talvenor {

// The language of the program file: dBASE III Plus itself, or Harbour's
// dialect of it, which compiles into a native program.
enum class Dialect { kDbase, kHarbour };

// The file formats of a table, as far as the program that opens it cares:
// dBASE III's own (memo file NAME.DBT) or FoxPro's (memo file NAME.FPT),
// which Harbour opens with its DBFCDX driver.
enum class TableFormat { kDbase, kFoxPro };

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

// What the program file is written for.
struct ProgramTarget {
  Dialect dialect = Dialect::kDbase;
  TableFormat format = TableFormat::kDbase;
  FileCase file_case = FileCase::kUpper;
};

}  // namespace talvenor
