#include "generator/generator_context.h"

namespace talvenor {

namespace {

// Harbour builds its own kinds of index: an NDX of dBASE III Plus is never
// taken for one of them.
const char* index_extension(const GeneratorContext& ctx) {
  if (!ctx.harbour()) return "NDX";
  return ctx.foxpro() ? "CDX" : "NTX";
}

const char* file_case_name(FileCase c) {
  switch (c) {
    case FileCase::kUpper: return "UPPER";
    case FileCase::kLower: return "LOWER";
    case FileCase::kMixed: return "MIXED";
  }
  return "MIXED";
}

// Harbour's library has functions named HB_..., HS_..., SX_..., RDD_... and
// _...: a procedure such as HB_GET or __GET would take the place of one.
std::string harbour_prefix(const std::string& prefix) {
  for (const char* taken : {"HB", "HS", "SX", "RDD"})
    if (prefix == taken) return "T" + prefix;
  return !prefix.empty() && prefix[0] == '_' ? "T" + prefix : prefix;
}

// " FIELDS A, B" naming the fields that the transfers move, when Harbour
// holds no value in one of the others; memo fields never travel in a text file.
std::string fields_clause(const GeneratorContext& ctx) {
  std::string names;
  bool all = true;
  for (int i = 1; i <= ctx.field_count(); ++i) {
    if (!ctx.transferred(i)) {
      all = all && ctx.type(i).memo;
      continue;
    }
    names += (names.empty() ? " FIELDS " : ", ") + std::string(ctx.field(i).name);
  }
  return all ? std::string() : names;
}

}  // namespace

void GeneratorContext::write_block(std::string_view block) const {
  const bool moves = block.find("{FIELDS}") != std::string_view::npos;
  const std::string clause = moves ? fields_clause(*this) : std::string();
  struct Name {
    std::string_view placeholder;
    std::string_view value;
  };
  const Name names[] = {
      {"{P}", procedure_prefix},
      {"{N}", database_name},
      {"{PRG}", program_file_name},
      {"{NDX}", index_extension(*this)},
      {"{DBT}", harbour() && foxpro() ? "FPT" : "DBT"},
      // Harbour takes four or more leading letters of a built-in function's
      // name as that function: LAST would be LASTREC.
      {"{LAST}", harbour() ? "BOTTOM" : "LAST"},
      {"{CASE}", file_case_name(target.file_case)},
      {"{FIELDS}", clause},
  };
  std::size_t done = 0;
  for (std::size_t at = block.find('{'); at != std::string_view::npos; at = block.find('{', at + 1)) {
    for (const Name& n : names) {
      if (block.substr(at, n.placeholder.size()) != n.placeholder) continue;
      out.write(block.substr(done, at - done));
      out.write(n.value);
      done = at + n.placeholder.size();
      at = done - 1;
      break;
    }
  }
  out.write(block.substr(done));
}

int count_memo_fields(const FieldTable& fields) {
  int memo = 0;
  for (int i = 1; i <= fields.count; ++i)
    if (field_type(fields.field(i)).memo) ++memo;
  return memo;
}

GeneratorContext make_generator_context(const DatabaseNames& names, const FieldTable& fields,
                                        int index_field, ProgramWriter& out,
                                        const ProgramTarget& target) {
  if (target.dialect != Dialect::kHarbour)
    return GeneratorContext{names.database,
                            names.prefix,
                            names.database_file,
                            names.program_file,
                            fields,
                            make_memvar_names(names.database, fields.count),
                            index_field,
                            count_memo_fields(fields),
                            target,
                            out};
  // The fields Harbour keeps from programs are left out of the program, and
  // the others numbered without them (unless the user chose one as the key).
  constexpr std::size_t kHarbourFieldNameLength = 10;
  FieldTable shown;
  int shown_index = index_field;
  for (int i = 1; i <= fields.count; ++i) {
    if (hidden_from_harbour(fields.field(i)) && i != index_field) {
      if (i < index_field) --shown_index;
      continue;
    }
    FieldDescriptor& f = shown.fields[shown.count++];
    f = fields.field(i);
    // Harbour reads at most 10 characters of a field's name, as dBASE
    // III Plus writes them: the program names the field as Harbour does.
    f.name[kHarbourFieldNameLength] = '\0';
  }
  return GeneratorContext{names.database,
                          harbour_prefix(names.prefix),
                          names.database_file,
                          names.program_file,
                          shown,
                          make_memvar_names(names.database, shown.count),
                          shown_index,
                          count_memo_fields(shown),
                          target,
                          out};
}

}  // namespace talvenor
