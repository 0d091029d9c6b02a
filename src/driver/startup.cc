/*
 * Opens a run on the console: the greeting, then the database name from the argument or the
 * prompt, then the open file handed to the caller. Both sources of a name pass through the same
 * normalising and length check, and each refusal is printed here before the run is stopped.
 */
#include "driver/startup.h"

#include "console/exit_status.h"
#include "console/line_editor.h"
#include "console/program_stop.h"
#include "driver/database_directory.h"
#include "records/vendor.h"

namespace talvenor {

namespace {

void greet(Console& console) {
  console.clear_screen();
  console.print("\n\t%s %s", kVendorName, kContactLine);
  console.set_cursor(3, 16);
  console.print("Welcome to Talvenor %s %s", kVersion, kCopyright);
  console.print("\n\t\tdbase III plus(t)  Program Development tool");
}

std::string ask_for_name(Console& console, const std::string& directory) {
  std::vector<std::string> files = list_database_files(directory);
  console.print("\n\n\n%s", files.empty() ? "" : files[0].c_str());
  // The first name was printed above without a tab, so the loop starts at the second; an empty
  // list skips it.
  for (std::size_t i = 1; i < files.size(); ++i) console.print("\t%s", files[i].c_str());
  console.print("\n\n\t\t     Enter dbf III Name => ");
  // The field to edit starts as eight blanks; select_database normalises what comes back.
  std::string name(8, ' ');
  edit_field(console, name);
  return name;
}

}  // namespace

DatabaseSelection select_database(Console& console, const std::vector<std::string>& args,
                                  const std::string& directory) {
  greet(console);
  std::string raw = args.empty() ? ask_for_name(console, directory) : args[0];
  std::string database = normalise_database_name(raw);
  // Measured after normalising, so it is not the raw answer's length that counts.
  if (database.size() > kMaxDatabaseName) {
    console.print("\n%s: a database name has at most %d characters\n",
                  database.c_str(), static_cast<int>(kMaxDatabaseName));
    // No message in the stop, since the console has just shown the reason.
    throw ProgramStop{kExitFailure, {}};
  }
  DatabaseSelection selection{derive_names(database), nullptr, {}};
  // An empty name names no database, whatever ".DBF" may be in the directory.
  if (!database.empty()) selection.file = open_database_file(directory, selection.names.database_file,
                                                         &selection.found_name);
  // Covers an empty name and a failed open alike. Past this point the file is not null, and
  // run_talvenor dereferences it without a check of its own.
  if (!selection.file) {
    console.print("\n\t\t\t%s is NOT Available\n", selection.names.database_file.c_str());
    throw ProgramStop{kExitFailure, {}};
  }
  return selection;
}

}  // namespace talvenor
