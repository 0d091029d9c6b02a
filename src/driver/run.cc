#include "driver/run.h"

#include <exception>

#include "console/exit_status.h"
#include "console/program_stop.h"
#include "driver/compatibility_notes.h"
#include "driver/index_prompt.h"
#include "driver/program_file.h"
#include "driver/startup.h"
#include "driver/structure_reader.h"
#include "records/program_view.h"

namespace talvenor {

RunResult internal_error(const char* what) {
  return {kExitInternal, std::string("talvenor: internal error: ") + what};
}

RunResult run_talvenor(Console& console, const std::vector<std::string>& args,
                       const std::string& directory, const ProgramTarget& target) {
  try {
    DatabaseSelection selection = select_database(console, args, directory);
    Structure structure = read_structure(console, *selection.file, selection.names);
    selection.file.reset();
    int index_field = choose_index_field(console, structure.fields, structure.last_row + 2);
    // What the program file and the notes see of the table, worked out once.
    const ProgramView view = make_program_view(selection.names, selection.found_name,
                                               structure.header, structure.fields, index_field,
                                               target);
    generate_program_file(console, directory, view);
    RunResult done;
    for (const std::string& note : compatibility_notes(view))
      done.message += (done.message.empty() ? "" : "\n") + note;
    return done;
  } catch (const ProgramStop& stop) {
    return {stop.status, stop.message};
  } catch (const std::exception& e) {
    return internal_error(e.what());
  } catch (...) {
    return internal_error("an exception of unknown type");
  }
}

}  // namespace talvenor
