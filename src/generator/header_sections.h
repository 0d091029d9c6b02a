#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// Section 1: the vendor lines and the comment block for the user to fill in.
void write_header_section(const GeneratorContext& ctx);
// Section 2: SET PROCEDURE, settings, globals, per-field initialisers, top-level body.
void write_declarations_section(const GeneratorContext& ctx);
// Sections 1 and 2.
void write_opening_sections(const GeneratorContext& ctx);
// Section 32: the closing comment.
void write_closing_section(const GeneratorContext& ctx);

}  // namespace talvenor
