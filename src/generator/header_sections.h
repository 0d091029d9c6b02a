#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// Section 1: the vendor lines and the comment block for the user to fill in.
void write_header_section(const GeneratorContext& ctx);
// Section 2: the start of the program (SET PROCEDURE, or a procedure of its
// own where the dialect compiles the file), settings, globals, per-field
// initialisers, top-level body.
void write_declarations_section(const GeneratorContext& ctx);
// Sections 1 and 2.
void write_opening_sections(const GeneratorContext& ctx);
// The last section (32, or 34 with a memo window): the closing comment.
void write_closing_section(const GeneratorContext& ctx);

}  // namespace talvenor
