#include "driver/run.h"

#include <exception>

#include "console/exit_status.h"
#include "console/program_stop.h"
#include "driver/compatibility_notes.h"
#include "driver/index_prompt.h"
#include "driver/program_file.h"
#include "driver/startup.h"
#include "driver/structure_reader.h"
#include "driver/table_version.h"

namespace talvenor {

RunResult internal_error(const char* what) {
  return {kExitInternal, std::string("talvenor: internal error: ") + what};
}

RunResult run_talvenor(Console& console, const std::vector<std::string>& args,
                       const std::string& directory, Dialect dialect) {
  try {
    DatabaseSelection selection = select_database(console, args, directory);
    Structure structure = read_structure(console, *selection.file, selection.names);
    selection.file.reset();
    int index_field = choose_index_field(console, structure.fields, structure.last_row + 2);
    const TableVersion* written_by = find_table_version(structure.version);
    const bool foxpro = written_by && written_by->harbour == HarbourDriver::Dbfcdx;
    ProgramTarget target{dialect, foxpro ? TableFormat::kFoxPro : TableFormat::kDbase,
                         file_case_of(selection.found_name)};
    generate_program_file(console, directory, selection.names, structure.fields, index_field,
                          target);
    RunResult done;
    for (const std::string& note :
         compatibility_notes(selection.names, structure.version, structure.fields, dialect,
                             selection.found_name))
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
