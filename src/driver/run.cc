/*
 * Carries one run from choosing the database to the message for standard error. The table's
 * structure and the index choice are gathered into one view, from which the program file, the
 * notes and the companion files are all made. Steps below signal a stop by throwing, and every
 * exception becomes a status and a message here, so none reaches the caller.
 */
#include "driver/run.h"

#include <exception>

#include "console/exit_status.h"
#include "console/program_stop.h"
#include "driver/companion_files.h"
#include "driver/compatibility_notes.h"
#include "driver/database_directory.h"
#include "driver/index_prompt.h"
#include "driver/program_file.h"
#include "driver/startup.h"
#include "driver/structure_reader.h"
#include "records/program_view.h"

namespace talvenor {

namespace {

// The local calendar date, with 0 standing for the present moment. tm_year counts from 1900 and
// tm_mon from 0, so 124 and 0 become year 2024, month 1.
DbfDate date_of(std::time_t when) {
  if (when == 0) when = std::time(nullptr);
  std::tm local{};
  localtime_r(&when, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

// `what` must not be null, since it is appended to a std::string.
RunResult internal_error(const char* what) {
  return {kExitInternal, std::string("talvenor: internal error: ") + what};
}

RunResult run_talvenor(Console& console, const std::vector<std::string>& args,
                       const std::string& directory, const RunOptions& options) {
  try {
    DatabaseSelection selection = select_database(console, args, directory);
    Structure structure = read_structure(console, *selection.file, selection.names);
    selection.file.reset();
    // A field named in the options skips the prompt. Otherwise the row passed is two below the
    // listing: five fields, two to a row from row 3, end on row 5, which gives 7.
    const int index_field =
        options.index_field.empty()
            ? choose_index_field(console, structure.fields, structure.last_row + 2,
                                 *options.target.dialect)
            : index_field_named(structure.fields, options.index_field, *options.target.dialect);
    // The forms and the template already beside the table, in any letter case.
    std::vector<std::string> there = find_ignoring_case(
        directory, {selection.names.database + ".FRM", selection.names.database + ".LBL", "TALVENOR.DBF"});
    // Taken by position, so the order must match the names asked for above.
    const FoundCompanions found{std::move(there[0]), std::move(there[1]), std::move(there[2])};
    // What the program file and the notes see of the table, worked out once.
    const ProgramView view = make_program_view(selection.names, selection.found_name,
                                               structure.header, structure.fields, index_field,
                                               options.target, found);
    // Comes before the companion files: a stop thrown here leaves them unwritten.
    ProgramFileOutcome program =
        generate_program_file(console, directory, view, {options.replace});
    std::vector<std::string> lines = std::move(program.lines);
    for (std::string& line : compatibility_notes(view)) lines.push_back(std::move(line));
    if (!options.program_only)
      for (std::string& line :
           write_companion_files(view, directory, [&] { return date_of(options.now); }))
        lines.push_back(std::move(line));
    RunResult done;
    // A merge that left places for the user to settle: the program cannot run yet.
    if (program.conflicts) done.status = kExitFailure;
    // The break goes before a line, not after it, so "a" and "b" give "a\nb" with nothing
    // trailing.
    for (const std::string& line : lines) done.message += (done.message.empty() ? "" : "\n") + line;
    return done;
  } catch (const ProgramStop& stop) {
    // The message may be empty, as when the reason was already printed on the console.
    return {stop.status, stop.message};
  } catch (const std::exception& e) {
    return internal_error(e.what());
  } catch (...) {
    return internal_error("an exception of unknown type");
  }
}

}  // namespace talvenor
