#include "driver/compatibility_notes.h"

#include <cstdio>
#include <string_view>

#include "driver/table_version.h"
#include "records/field_types.h"

namespace talvenor {

namespace {

// The longest name a DOS file name has before its point.
constexpr std::size_t kDosNameLength = 8;

// Standard error may be a terminal: no byte of a name reaches it as a
// control code.
std::string shown(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out;
}

// A program names a field as it names a variable: a letter (in Harbour also
// an underscore), then letters, digits and underscores, in ASCII.
bool usable_field_name(const FieldDescriptor& f, Dialect dialect) {
  const std::string_view name(f.name);
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    const bool underscore = c == '_';
    if (i == 0 ? !(letter || (underscore && dialect == Dialect::kHarbour))
               : !(letter || digit || underscore))
      return false;
  }
  return true;
}

std::string unusable_name_note(int number, const FieldDescriptor& f, Dialect dialect,
                               const DatabaseNames& names) {
  const std::string field = "talvenor: field " + std::to_string(number) + " " + shown(f.name);
  if (dialect == Dialect::kHarbour)
    return field + " has a name that Harbour cannot use (a letter or _, then letters, digits "
                   "and _): " + shown(names.program_file) + " does not compile";
  return field + " has a name that dBASE III Plus cannot use (a letter, then letters, digits "
                 "and _): " + shown(names.program_file) + " stops where it names the field";
}

bool has_memo_field(const FieldTable& fields) {
  for (int i = 1; i <= fields.count; ++i)
    if (field_type(fields.field(i)).memo) return true;
  return false;
}

std::vector<std::string> harbour_notes(const DatabaseNames& names, const TableVersion* written_by,
                                       const FieldTable& fields, const std::string& found_name) {
  std::vector<std::string> notes;
  const std::string database_file = shown(names.database_file);
  // Harbour asks for every file in one letter case, upper or lower.
  if (file_case_of(found_name) == FileCase::kMixed)
    notes.push_back("talvenor: " + shown(found_name) + " has a name in mixed case: " +
                    shown(names.program_file) + " looks for " + database_file);
  if (written_by && written_by->handling == TableHandling::Foreign) {
    const std::string table = "talvenor: " + database_file + " is a " + written_by->program + " table: ";
    if (written_by->harbour == HarbourDriver::None)
      notes.push_back(table + "Harbour cannot open it");
    else if (written_by->harbour == HarbourDriver::Dbfcdx)
      notes.push_back(table + shown(names.program_file) + " opens it with Harbour's DBFCDX driver");
  }
  for (int i = 1; i <= fields.count; ++i) {
    if (hidden_from_harbour(fields.field(i))) {
      notes.push_back("talvenor: field " + std::to_string(i) + " " + shown(fields.field(i).name) +
                      " is left out of " + shown(names.program_file) +
                      ": Harbour keeps it from programs");
    } else if (!usable_field_name(fields.field(i), Dialect::kHarbour)) {
      notes.push_back(unusable_name_note(i, fields.field(i), Dialect::kHarbour, names));
    }
  }
  return notes;
}

}  // namespace

std::vector<std::string> compatibility_notes(const DatabaseNames& names, std::uint8_t version,
                                             const FieldTable& fields, Dialect dialect,
                                             const std::string& found_name) {
  if (dialect == Dialect::kHarbour)
    return harbour_notes(names, find_table_version(version), fields, found_name);
  std::vector<std::string> notes;
  const std::string database = shown(names.database);
  const std::string database_file = shown(names.database_file);
  const TableVersion* written_by = find_table_version(version);
  if (written_by && written_by->handling == TableHandling::Foreign) {
    notes.push_back("talvenor: " + database_file + " is a " + written_by->program +
                    " table: dBASE III Plus cannot open it");
    // The program file checks for its memo file only when there are memo fields.
    if (written_by->memo == MemoFile::Fpt && has_memo_field(fields)) {
      notes.push_back("talvenor: " + database_file + " keeps its memos in " + database +
                      ".FPT: " + shown(names.program_file) + " looks for " + database +
                      ".DBT and, not finding it, would offer to create a new, empty database");
    }
  }
  if (names.database.size() > kDosNameLength) {
    notes.push_back("talvenor: " + database_file + " is not a DOS file name (more than 8 "
                    "characters before the point): dBASE III Plus cannot open it");
  }
  for (int i = 1; i <= fields.count; ++i) {
    const FieldDescriptor& f = fields.field(i);
    if (!field_type(f).known_to_dbase)
      notes.push_back("talvenor: field " + std::to_string(i) + " " + shown(f.name) + " has type " +
                      shown(std::string_view(&f.type, 1)) + ", which dBASE III Plus does not know");
    if (!usable_field_name(f, Dialect::kDbase))
      notes.push_back(unusable_name_note(i, f, Dialect::kDbase, names));
  }
  return notes;
}

}  // namespace talvenor
