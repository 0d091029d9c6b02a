#include "driver/compatibility_notes.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "generator/slot_text.h"
#include "records/ascii_case.h"
#include "records/field_names.h"
#include "records/program_variables.h"

namespace talvenor {

namespace {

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

bool has_memo_field(const FieldTable& fields) {
  for (int i = 1; i <= fields.count; ++i)
    if (field_type(fields.field(i)).memo) return true;
  return false;
}

// Fields whose values are in the memo file: memo fields, and FoxPro's
// binary ones.
bool has_field_in_memo_file(const FieldTable& fields) {
  for (int i = 1; i <= fields.count; ++i)
    if (std::strchr("MWGP", fields.field(i).type) != nullptr && fields.field(i).type != '\0')
      return true;
  return false;
}

// The name of a variable the program reads by its bare name: one of this
// table's own (the flags, a field's variable). The routines' variables take
// another name beside a field of theirs (ProgramView::variables).
bool names_a_variable(const ProgramView& view, std::string_view field_name) {
  const std::string name = upper_case(field_name);
  for (const std::string& flag : view.flag_names)
    if (name == flag) return true;
  for (const std::string& memvar : view.memvar_names)
    if (name == memvar) return true;
  return false;
}

// The shell command that writes one byte into the table at `offset`, for a
// note that says how to mend its header (Talvenor itself never writes the
// table): dd over that byte alone, the value in octal for any printf.
std::string byte_mend(const ProgramView& view, std::size_t offset, std::uint8_t value) {
  char octal[8];
  std::snprintf(octal, sizeof octal, "\\%03o", value);
  return std::string("printf '") + octal + "' | dd of='" +
         shown(view.found_name.empty() ? view.names.database_file : view.found_name) + "' bs=1 seek=" +
         std::to_string(offset) + " conv=notrunc";
}

bool left_out(const ProgramView& view, int table_number) {
  for (int n : view.left_out)
    if (n == table_number) return true;
  return false;
}

// The program's number of the table's field `table_number`.
int program_number(const ProgramView& view, int table_number) {
  for (std::size_t k = 0; k < view.table_number.size(); ++k)
    if (view.table_number[k] == table_number) return static_cast<int>(k) + 1;
  return 0;
}

}  // namespace

std::vector<std::string> compatibility_notes(const ProgramView& view) {
  const Dialect& dialect = *view.dialect;
  const std::string engine = dialect.engine;
  const std::string database = shown(view.names.database);
  const std::string database_file = shown(view.names.database_file);
  const std::string program_file = shown(view.names.program_file);
  std::vector<std::string> notes;

  const TableVersion* written_by = view.written_by;
  if (written_by && written_by->handling == TableHandling::Foreign) {
    const std::string table = "talvenor: " + database_file + " is a " + written_by->program + " table: ";
    const char* driver = opened_with(dialect, written_by->family);
    if (driver == nullptr)
      notes.push_back(table + engine + " cannot open it");
    else if (*driver != '\0')
      notes.push_back(table + program_file + " opens it with " + engine + "'s " + driver + " driver");
    // A Visual FoxPro table written without its memo flag (as some writers
    // do) is opened without its memo file, and so not at all.
    if (dialect.needs_memo_flag && written_by->memo_flag && (view.header.flags & 0x02) == 0 &&
        has_field_in_memo_file(view.table_fields))
      notes.push_back("talvenor: " + database_file + " has memo fields, but header byte 28 does "
                      "not say that it has a memo file (0x02): " + engine +
                      " cannot open it until it does; to set it (on a copy first): " +
                      byte_mend(view, 28, static_cast<std::uint8_t>(view.header.flags | 0x02)));
    // The program file checks for its memo file only when there are memo fields.
    if (written_by->memo == MemoFile::Fpt && std::string_view(view.memo_extension) != "FPT" &&
        has_memo_field(view.table_fields))
      notes.push_back("talvenor: " + database_file + " keeps its memos in " + database +
                      ".FPT: " + program_file + " looks for " + database + "." +
                      view.memo_extension +
                      " and, not finding it, ends as soon as it starts");
  }

  // The code page the program reads the text in, where the header does not
  // name one the engine has.
  if (dialect.code_pages != nullptr && !view.code_page_chosen) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", view.header.language);
    const std::string reads = ": " + program_file + " reads its text as " + view.code_page +
                              "; --codepage NAME chooses another (cp850, cp1252, cp852, ...)";
    if (view.header.language == 0)
      notes.push_back("talvenor: " + database_file +
                      " does not say which code page its text is in (header byte 29 is 0)" + reads);
    else if (view.stated == nullptr)
      notes.push_back("talvenor: " + database_file + " names its code page by header byte 29 = " +
                      byte + ", which Talvenor does not know" + reads);
    else if (module_of(*dialect.code_pages, *view.stated) == nullptr)
      notes.push_back("talvenor: " + database_file + " is in " + view.stated->code_page +
                      " (header byte 29 = " + byte + "), for which " + engine +
                      " has no code page" + reads);
  }

  // A key longer than the index holds stops the program where it builds it.
  const FieldDescriptor& key = view.field(view.index_field);
  const int longest_key = files_for(dialect, view.format).longest_key;
  if (key.length > longest_key)
    notes.push_back("talvenor: the key " + shown(key.name) + " is " + std::to_string(key.length) +
                    " characters long, and " + engine + "'s " + view.index_extension +
                    " index holds keys of at most " + std::to_string(longest_key) + ": " +
                    program_file + " stops where it builds its index");

  // How a program that reaches its table elsewhere is built and run.
  if (*view.location->build_note != '\0') {
    const std::string where =
        view.netio ? view.netio->host + ":" + std::to_string(view.netio->port) : std::string();
    notes.push_back("talvenor: " + filled_slots(view.location->build_note,
                                                Slots({{"PRG", program_file},
                                                       {"DBF", database_file},
                                                       {"NETIO", where}})));
  }

  // A table whose records the engine lays out otherwise than its header
  // says: each field it reads as another length than its descriptor's.
  if (view.layout_differs()) {
    std::string fields;
    for (int i = 1; i <= view.table_fields.count; ++i) {
      const FieldDescriptor& f = view.table_fields.field(i);
      const int bytes = dialect.field_bytes(f);
      if (bytes == f.length) continue;
      fields += std::string(fields.empty() ? "" : "; ") + shown(f.name) + " " + shown(std::string(1, f.type)) + "(" +
                std::to_string(f.length) + "," + std::to_string(f.decimals) + "): " +
                std::to_string(bytes) + " bytes";
    }
    notes.push_back("talvenor: " + database_file + ": its header says records of " +
                    std::to_string(view.stated_record_length) + " bytes, and " + engine +
                    " reads its fields as " + std::to_string(view.engine_record_length) +
                    (fields.empty() ? "" : " (" + fields + ")") + ": " + engine +
                    " would show every record shifted and write the header anew at the first"
                    " save, so " + program_file + " ends at start and changes nothing");
  }

  if (dialect.longest_file_name != 0 && view.names.database.size() > dialect.longest_file_name)
    notes.push_back("talvenor: " + database_file + " is not a DOS file name (more than " +
                    std::to_string(dialect.longest_file_name) +
                    " characters before the point): " + engine + " cannot open it");

  // Each field's namesake found for all at once; a field's own words made
  // only for a note about it, as few fields have one.
  const std::vector<int> first_of_name = first_fields_of_their_names(view.fields);
  for (int i = 1; i <= view.table_fields.count; ++i) {
    const FieldDescriptor& f = view.table_fields.field(i);
    const auto field = [&] { return "talvenor: field " + std::to_string(i) + " " + shown(f.name); };
    if (left_out(view, i)) {
      notes.push_back(field() + " is left out of " + program_file + ": " + engine +
                      " keeps it from programs");
      continue;
    }
    if (!engine_knows_type(dialect, f.type))
      notes.push_back(field() + " has type " + shown(std::string_view(&f.type, 1)) + ", which " +
                      engine + " does not know" + dialect.unknown_type_result);
    // Some writers leave a currency or double field without the decimals
    // Visual FoxPro gives it (descriptor byte 17).
    else if ((f.type == 'Y' || f.type == 'B') && f.decimals == 0 && written_by &&
             written_by->memo == MemoFile::Fpt) {
      const std::size_t offset = 32 + 32 * static_cast<std::size_t>(i - 1) + 17;
      if (f.type == 'Y')
        notes.push_back(field() + " is a currency field (Y) with no decimals (descriptor byte 17 "
                        "is 0), where Visual FoxPro keeps 4: " + engine + " reads each value "
                        "10000 times too large (0.1234 as 1234); to mend it (on a copy first): " +
                        byte_mend(view, offset, 4));
      else
        notes.push_back(field() + " is a double field (B) with no decimals (descriptor byte 17 is "
                        "0): " + program_file + " shows and takes its values as whole numbers "
                        "(0.1234 as 0); to give it 4 (on a copy first): " +
                        byte_mend(view, offset, 4));
    }
    const int k = program_number(view, i);
    const int first = first_of_name[static_cast<std::size_t>(k - 1)];
    const int namesake = first != k ? first : 0;
    const std::string namesake_number =
        namesake != 0 ? std::to_string(view.table_number[static_cast<std::size_t>(namesake - 1)]) : "";
    if (!usable_field_name(dialect, view.field(k).name))
      notes.push_back(field() + " has a name that " + engine + " cannot use (" +
                      dialect.unusable_name_rule + "): " + program_file + " " +
                      dialect.unusable_name_result);
    else if (namesake != 0)
      notes.push_back(field() + " has the name of field " + namesake_number + ": " + program_file +
                      " " + dialect.shared_name_result);
    else if (names_a_variable(view, view.field(k).name))
      notes.push_back(field() + " has the name of a variable of " + program_file +
                      ": where the program reads the variable, " + engine +
                      " reads the field, and the program goes wrong there");
    // The transfers that name their fields find them by name.
    if (view.unnamed_in_transfers_at(k))
      notes.push_back(field() + " is left out of the Util menu's text files, which name the fields"
                      " they move: " +
                      (namesake != 0 ? "by its name " + engine + " finds field " + namesake_number
                                     : std::string("its name cannot stand in quotes")));
  }
  return notes;
}

}  // namespace talvenor
