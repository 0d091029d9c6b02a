#pragma once

// The rules every program in Harbour's dialect keeps, as checks over its
// text: no numeric literal ends in a point, no procedure is named like a
// function that Harbour takes as its own. Shared by the dialect's tests and
// the database fuzzer.

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace talvenor::testing {

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

inline bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The numeric literals of a line that end in a point, outside quoted text
// and comments.
inline std::vector<std::string> literals_ending_in_a_point(const std::string& line) {
  std::vector<std::string> found;
  if (line.rfind("*", 0) == 0) return found;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    if (c == '&' && i + 1 < line.size() && line[i + 1] == '&') break;
    bool starts = (std::isdigit(static_cast<unsigned char>(c)) || c == '.') &&
                  (i == 0 || !is_name_char(line[i - 1]));
    if (!starts) continue;
    std::size_t end = i;
    while (end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.'))
      ++end;
    std::string literal = line.substr(i, end - i);
    bool has_digit = literal.find_first_of("0123456789") != std::string::npos;
    bool word_follows = end < line.size() && std::isalpha(static_cast<unsigned char>(line[end]));
    if (has_digit && literal.back() == '.' && !word_follows) found.push_back(literal);
    i = end - 1;
  }
  return found;
}

// Functions that Harbour's compiler keeps for itself: a procedure may not be
// named like one, nor, for the first group, like any of its first four or
// more letters (LAST would be LASTREC).
inline bool taken_by_harbour(const std::string& name) {
  static const char* const kAbbreviated[] = {
      "BREAK",  "CMONTH",  "DELETED",  "DEVPOS",   "EMPTY",     "FCOUNT", "FIELDNAME",
      "FLOCK",  "FOUND",   "INKEY",    "LASTREC",  "LOWER",     "LTRIM",  "MONTH",
      "PCOUNT", "QSELF",   "RECCOUNT", "RECNO",    "REPLICATE", "RLOCK",  "ROUND",
      "RTRIM",  "SECONDS", "SELECT",   "SETPOS",   "SETPOSBS",  "SPACE",  "SUBSTR",
      "TRANSFORM", "UPPER", "VALTYPE"};
  static const char* const kExact[] = {
      "AADD", "ABS",  "ASC",  "AT",   "BOF",  "CDOW", "CHR",  "COL",  "CTOD", "DATE",
      "DAY",  "DBSELECTAREA", "DOW", "DTOC", "DTOS", "EOF", "EXP",  "INT",  "LEFT", "LEN",
      "LOCK", "LOG",  "MAX",  "MIN",  "PCOL", "PROW", "ROW",  "SQRT", "STR",  "TIME",
      "TRIM", "TYPE", "VAL",  "WORD", "YEAR"};
  for (const char* f : kExact)
    if (name == f) return true;
  for (const char* f : kAbbreviated)
    if (name.size() >= 4 && std::strncmp(f, name.c_str(), name.size()) == 0) return true;
  // Harbour's library: HB_..., HS_..., SX_..., RDD_... and _...
  for (const char* prefix : {"HB_", "HS_", "SX_", "RDD_", "_"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

// The names of the procedures and functions a program defines, in file order.
inline std::vector<std::string> procedure_names(const std::string& text) {
  std::vector<std::string> names;
  for (const std::string& line : lines_of(text)) {
    std::string name;
    if (line.rfind("PROCEDURE ", 0) == 0) name = line.substr(10);
    else if (line.rfind("FUNCTION ", 0) == 0) name = line.substr(9);
    else continue;
    names.push_back(name.substr(0, name.find_first_of("\t\r ")));
  }
  return names;
}

// A slot of program text left in the program: "{NAME}", "{NAME:-12}".
inline bool holds_a_slot(const std::string& text) {
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    std::size_t i = at + 1;
    if (i >= text.size() || !(text[i] >= 'A' && text[i] <= 'Z')) continue;
    while (i < text.size() && (std::isupper(static_cast<unsigned char>(text[i])) ||
                               std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '_'))
      ++i;
    if (i < text.size() && text[i] == ':') {
      ++i;
      if (i < text.size() && text[i] == '-') ++i;
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    }
    if (i < text.size() && text[i] == '}') return true;
  }
  return false;
}

}  // namespace talvenor::testing
