#include "driver/program_file.h"

#include <cstring>

#include "console/exit_status.h"
#include "console/program_stop.h"
#include "driver/dos_text_file.h"
#include "driver/replacement_file.h"
#include "generator/generator_context.h"
#include "generator/program.h"

namespace talvenor {

void generate_program_file(Console& console, const std::string& directory,
                           const ProgramView& view) {
  const char* program_file = view.names.program_file.c_str();
  ReplacementFile file;
  if (!file.open(directory, view.names.program_file)) {
    console.print("\n\t\tTarget %s Did Not Open Correctly\n", program_file);
    throw ProgramStop{kExitFailure, {}};
  }
  DosTextFile text(file.fd());
  ProgramWriter out(text);
  const GeneratorContext ctx(view, out);
  console.print("\n\n\t\tTalvenor Preparing  => %s ", program_file);
  write_program(ctx);
  // Committed before the completion message: only a file that is whole on
  // disk is reported complete. A failed one leaves the previous file as it was.
  int error = text.flush() ? 0 : text.error();
  if (error == 0 && !file.commit()) error = file.error();
  if (error != 0) {
    file.abandon();
    console.print("\n\t\tTarget %s Was Not Written Completely: %s\n", program_file,
                  std::strerror(error));
    throw ProgramStop{kExitFailure, {}};
  }
  console.print("\n\n\t\tTalvenor Complete   => %s ", program_file);
}

}  // namespace talvenor
