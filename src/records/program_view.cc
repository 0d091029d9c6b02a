#include "records/program_view.h"

#include <algorithm>

#include "records/ascii_case.h"
#include "records/field_names.h"

namespace talvenor {

namespace {

int count_memo_fields(const Dialect& dialect, const FieldTable& fields) {
  int memo = 0;
  for (int i = 1; i <= fields.count; ++i)
    if (field_type(dialect, fields.field(i).type).memo) ++memo;
  return memo;
}

// A prefix that would meet the names of the engine's library gets a T: the
// procedures are named prefix_SUFFIX, so HB and HB_X would both give names
// that begin with HB_.
std::string procedure_prefix(const Dialect& dialect, const std::string& prefix) {
  for (const char* const* taken = dialect.reserved_prefixes; *taken != nullptr; ++taken)
    if ((prefix + "_").rfind(std::string(*taken) + "_", 0) == 0) return "T" + prefix;
  if (dialect.reserves_underscore_prefix && !prefix.empty() && prefix[0] == '_') return "T" + prefix;
  return prefix;
}

// A FoxPro table's index bag named after it is its structural index: the
// engine opens it with the table, and making one sets the flag in header
// byte 28 (and so rewrites the header), after which FoxPro's programs insist
// on it. A table without one gets the program's index in a bag of its own
// name, NAME.TVX, and stays as it was; one with its structural CDX keeps
// using it.
const char* own_index_extension(const ProgramView& view) {
  const bool structural_bag = std::string(view.index_extension) == "CDX";
  return structural_bag && (view.header.flags & kStructuralIndexFlag) == 0 ? "TVX"
                                                                          : view.index_extension;
}

// The names of the program's files: as the database file was found where
// the engine's file names keep their case, else the database name in upper
// case, as DOS has it.
ProgramFiles program_files(const ProgramView& view, const FoundCompanions& found) {
  const Dialect& dialect = *view.dialect;
  std::string stem = view.names.database;
  bool lower = false;
  if (dialect.file_names_keep_case && !view.found_name.empty()) {
    const std::size_t point = view.found_name.rfind('.');
    stem = view.found_name.substr(0, point);
    lower = point != std::string::npos && file_case_of(view.found_name.substr(point)) == FileCase::kLower;
  }
  const auto named = [&](const std::string& base, const std::string& extension) {
    return base + "." + (lower ? lower_case(extension) : extension);
  };
  // The table's own files are where the table is; the forms are the program's.
  const std::string at = view.location->prefix;
  ProgramFiles files;
  files.table = at + (dialect.file_names_keep_case && !view.found_name.empty() ? view.found_name
                                                                               : named(stem, "DBF"));
  files.memo = at + named(stem, view.memo_extension);
  files.index = at + named(stem, own_index_extension(view));
  // Beside the table, the forms and the template are written in the letter
  // case of its own files (whatever the program names them), and one already
  // there in another case is kept, and is the one the program asks for where
  // file names keep their case: a folder never holds two sets.
  const std::size_t point = std::min(view.found_name.size(), view.found_name.rfind('.'));
  const bool table_lower = file_case_of(view.found_name.substr(point)) == FileCase::kLower;
  const std::string table_stem =
      view.found_name.empty() ? view.names.database : view.found_name.substr(0, point);
  const auto written = [&](const std::string& base, const char* extension, const std::string& there) {
    if (!there.empty()) return there;
    return base + "." + (table_lower ? lower_case(extension) : std::string(extension));
  };
  files.report_form_written = written(table_stem, "FRM", found.report_form);
  files.label_form_written = written(table_stem, "LBL", found.label_form);
  files.template_written =
      written(table_lower ? "talvenor" : "TALVENOR", "DBF", found.structure_template);
  const auto asked = [&](const std::string& own, const std::string& there) {
    return dialect.file_names_keep_case && !there.empty() ? there : own;
  };
  files.report_form = asked(named(stem, "FRM"), found.report_form);
  files.label_form = asked(named(stem, "LBL"), found.label_form);
  const std::string template_name =
      asked(named(lower ? "talvenor" : "TALVENOR", "DBF"), found.structure_template);
  files.structure_template = at + template_name;
  // dBASE III Plus adds .DBF to a bare name; Harbour adds .dbf, which a file
  // in upper case is not.
  files.template_in_use = dialect.file_names_keep_case ? files.structure_template
                                                       : at + (lower ? "talvenor" : "TALVENOR");
  files.memo_extension = "." + (lower ? lower_case(view.memo_extension) : std::string(view.memo_extension));
  files.text_extension = dialect.file_names_keep_case ? ".txt" : ".TXT";
  return files;
}

// Where the dialect reaches fields by their place, those it cannot reach
// by name; and where the transfers must name the fields they move, those
// they cannot name.
void mark_fields_by_position(ProgramView& view) {
  const int n = view.fields.count;
  view.reached_by_position.assign(static_cast<std::size_t>(n), false);
  view.unnamed_in_transfers.assign(static_cast<std::size_t>(n), false);
  for (int i = 1; i <= n; ++i)
    if (!view.type(i).memo && !view.transferred(i)) view.transfers_name_fields = true;
  if (view.dialect->by_position == nullptr) return;
  // How many fields have each name, counted at the first field that has it.
  const std::vector<int> first = first_fields_of_their_names(view.fields);
  std::vector<int> holders(static_cast<std::size_t>(n) + 1, 0);
  for (int f : first) ++holders[static_cast<std::size_t>(f)];
  const auto first_of = [&](int i) { return first[static_cast<std::size_t>(i - 1)]; };
  for (int i = 1; i <= n; ++i)
    view.reached_by_position[static_cast<std::size_t>(i - 1)] =
        !usable_field_name(*view.dialect, view.field(i).name) ||
        holders[static_cast<std::size_t>(first_of(i))] > 1;
  if (!view.transfers_name_fields) return;
  for (int i = 1; i <= n; ++i)
    view.unnamed_in_transfers[static_cast<std::size_t>(i - 1)] =
        view.transferred(i) && view.by_position(i) &&
        (first_of(i) != i || !quotes_hold_name(view.field(i).name));
}

}  // namespace

bool stores_values(const Dialect& dialect, const FieldDescriptor& f) {
  return dialect.stores_any_numeric_width || !field_type(f).listed_with_decimals ||
         f.decimals == 0 || f.length >= f.decimals + 2;
}

bool ProgramView::storable(int i) const { return stores_values(*dialect, field(i)); }

FieldAccess ProgramView::access(int i) const {
  const FieldAccess allowed = type(i).access;
  return allowed == FieldAccess::kEdited && !storable(i) ? FieldAccess::kShown : allowed;
}

ProgramView make_program_view(const DatabaseNames& names, const std::string& found_name,
                              const TableHeader& header, const FieldTable& fields,
                              int index_field, const ProgramTarget& target,
                              const FoundCompanions& found) {
  ProgramView view;
  const Dialect& dialect = *target.dialect;
  view.dialect = &dialect;
  view.names = names;
  view.found_name = found_name;
  view.header = header;
  view.written_by = find_table_version(header.version);
  view.format = format_of(family_of(view.written_by));
  view.table_fields = fields;
  // Where the header has its record length (bytes 10 and 11).
  if (header.bytes.size() >= 12 && dialect.field_bytes != nullptr) {
    view.stated_record_length = header.bytes[10] | header.bytes[11] << 8;
    view.engine_record_length = 1;  // the deletion flag
    for (int i = 1; i <= fields.count; ++i) view.engine_record_length += dialect.field_bytes(fields.field(i));
  }

  // The fields the engine keeps from programs are left out, and the others
  // numbered without them (unless the user chose one as the key). Each name
  // is the part of it the engine reads.
  view.index_field = index_field;
  for (int i = 1; i <= fields.count; ++i) {
    if (dialect.hides_null_flags && is_null_flags(fields.field(i)) && i != index_field) {
      if (i < index_field) --view.index_field;
      view.left_out.push_back(i);
      continue;
    }
    FieldDescriptor& f = view.fields.fields[view.fields.count++];
    f = fields.field(i);
    if (dialect.field_name_length < sizeof f.name) f.name[dialect.field_name_length] = '\0';
    view.table_number.push_back(i);
    view.engine_number.push_back(i - static_cast<int>(view.left_out.size()));
  }
  view.memo_field_count = count_memo_fields(dialect, view.fields);
  mark_fields_by_position(view);

  // An engine that reads text in a code page has to have the one chosen or
  // stated; one that takes text as stored is written for any.
  view.stated = find_language_driver(header.language);
  const CodePageEngine* engine = dialect.code_pages;
  if (target.code_page && (engine == nullptr || target.code_page->module != nullptr)) {
    view.code_page = target.code_page->code_page;
    if (engine) view.code_page_module = target.code_page->module;
    view.code_page_chosen = true;
  } else if (view.stated && (engine == nullptr || module_of(*engine, *view.stated) != nullptr)) {
    view.code_page = view.stated->code_page;
    if (engine) view.code_page_module = module_of(*engine, *view.stated);
  }

  view.sharing = target.shared || target.netio ? &kTableShared : &kTableAlone;
  view.shared_routines = view.sharing == &kTableShared ? dialect.shared_routines : kNoRoutines;
  if (target.netio && dialect.netio != nullptr) {
    view.location = dialect.netio;
    view.netio = target.netio;
  }

  view.prefix = procedure_prefix(dialect, names.prefix);
  view.memvar_names = make_memvar_names(names.database, view.fields.count);
  for (const char* flag : {"_AFLAG", "_DFLAG", "_DONE"}) view.flag_names.push_back(view.prefix + flag);
  if (view.form_has_two_pages()) view.flag_names.push_back(view.prefix + "_PAGE");
  std::vector<std::string> own_names = view.memvar_names;
  own_names.insert(own_names.end(), view.flag_names.begin(), view.flag_names.end());
  view.variables = program_variable_names(variables_of(dialect), view.fields, own_names);
  const Dialect::Files& files = files_for(dialect, view.format);
  view.index_extension = files.index_extension;
  view.memo_extension = files.memo_extension;
  view.files = program_files(view, found);
  return view;
}

}  // namespace talvenor
