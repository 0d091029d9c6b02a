#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// The main loop and the table's procedures, each opened by the section
// separator.
void write_main_procedure(const GeneratorContext& ctx);    // _MAIN
void write_file_procedure(const GeneratorContext& ctx);    // _FILE
void write_create_procedure(const GeneratorContext& ctx);  // _CREA
void write_index_procedure(const GeneratorContext& ctx);   // _NDX
void write_pack_procedure(const GeneratorContext& ctx);    // _PACK
void write_main_loop_and_file_procedures(const GeneratorContext& ctx);

}  // namespace talvenor
