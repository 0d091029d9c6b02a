/*
 * Assembles the generated program by running the section writers one after another on one shared
 * context, so the call order is the order of the text.
 */
#include "generator/program.h"

#include "generator/field_transfer_sections.h"
#include "generator/generic_sections.h"
#include "generator/header_sections.h"
#include "generator/main_loop_sections.h"
#include "generator/record_sections.h"
#include "generator/utility_section.h"

namespace talvenor {

void write_program(const GeneratorContext& ctx) {
  // Goes first: the next writer already begins with a separator.
  write_opening_sections(ctx);
  write_main_loop_and_file_procedures(ctx);
  write_screen_and_record_procedures(ctx);
  write_utility_procedure(ctx);
  write_field_transfer_procedures(ctx);
  write_generic_procedures(ctx);
  write_closing_section(ctx);
}

}  // namespace talvenor
