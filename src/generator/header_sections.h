#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// The vendor lines and the comment block for the user to fill in.
void write_header_section(const GeneratorContext& ctx);
// The start of the program (SET PROCEDURE, or a procedure of its
// own where the dialect compiles the file), settings, globals, per-field
// initialisers, top-level body.
void write_declarations_section(const GeneratorContext& ctx);
// Both, everything before the first procedure.
void write_opening_sections(const GeneratorContext& ctx);
// The last section: the closing comment.
void write_closing_section(const GeneratorContext& ctx);

}  // namespace talvenor
