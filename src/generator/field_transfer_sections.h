#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// Sections 14 to 18, each opened by the section separator.
void write_get_procedure(const GeneratorContext& ctx);    // _GET
void write_say_procedure(const GeneratorContext& ctx);    // _SAY
void write_blank_procedure(const GeneratorContext& ctx);  // _BLNK
void write_vin_procedure(const GeneratorContext& ctx);    // _VIN
void write_vout_procedure(const GeneratorContext& ctx);   // _VOUT
// With a memo window (a dialect that has one, and memo fields), one more
// section, 19: _MEMO.
void write_memo_procedure(const GeneratorContext& ctx);
void write_field_transfer_procedures(const GeneratorContext& ctx);

}  // namespace talvenor
