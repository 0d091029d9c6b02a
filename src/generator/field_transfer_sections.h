#pragma once

#include "generator/generator_context.h"

namespace talvenor {

// The procedures that move a record's fields between the table, the
// variables and the form, each opened by the section separator.
void write_get_procedure(const GeneratorContext& ctx);    // _GET
void write_say_procedure(const GeneratorContext& ctx);    // _SAY
void write_blank_procedure(const GeneratorContext& ctx);  // _BLNK
void write_vin_procedure(const GeneratorContext& ctx);    // _VIN
void write_vout_procedure(const GeneratorContext& ctx);   // _VOUT
// With a memo window (a dialect that has one, and memo fields), one more:
// _MEMO.
void write_memo_procedure(const GeneratorContext& ctx, const MemoWindow& window);
void write_field_transfer_procedures(const GeneratorContext& ctx);

}  // namespace talvenor
