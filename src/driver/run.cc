#include "driver/run.h"

#include "console/program_stop.h"
#include "driver/compatibility_notes.h"
#include "driver/index_prompt.h"
#include "driver/startup.h"
#include "driver/structure_reader.h"
#include "driver/program_file.h"

namespace talvenor {

RunResult run_talvenor(Console& console, const std::vector<std::string>& args,
                       const std::string& directory) {
  try {
    DatabaseSelection selection = select_database(console, args, directory);
    Structure structure = read_structure(console, *selection.file, selection.names);
    selection.file.reset();
    int index_field = choose_index_field(console, structure.fields, structure.last_row + 2);
    std::vector<std::string> memvars =
        make_memvar_names(selection.names.database, structure.fields.count);
    generate_program_file(console, directory, selection.names, structure.fields, memvars,
                          index_field);
    RunResult done;
    for (const std::string& note :
         compatibility_notes(selection.names, structure.version, structure.fields))
      done.message += (done.message.empty() ? "" : "\n") + note;
    return done;
  } catch (const ProgramStop& stop) {
    return {stop.status, stop.message};
  }
}

}  // namespace talvenor
