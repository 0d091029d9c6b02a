#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// The screen and the record procedures, each opened by the section
// separator, and after them _READ where the form has two pages.
void write_screen_procedure(const GeneratorContext& ctx);  // _SCRN
void write_add_procedure(const GeneratorContext& ctx);     // _ADD
void write_edit_procedure(const GeneratorContext& ctx);    // _EDIT
void write_delete_procedure(const GeneratorContext& ctx);  // _DEL
void write_seek_procedure(const GeneratorContext& ctx);    // _SEEK
void write_read_procedure(const GeneratorContext& ctx);    // _READ, a form of two pages
void write_screen_and_record_procedures(const GeneratorContext& ctx);

}  // namespace talvenor
