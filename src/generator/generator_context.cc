#include "generator/generator_context.h"

namespace talvenor {

void GeneratorContext::write_block(std::string_view block) const {
  struct Name {
    std::string_view placeholder;
    const std::string& value;
  };
  const Name names[] = {{"{P}", procedure_prefix}, {"{N}", database_name}, {"{PRG}", program_file_name}};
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
                                        const std::vector<std::string>& memvar_names,
                                        int index_field, ProgramWriter& out, Dialect dialect) {
  return GeneratorContext{names.database,      names.prefix, names.database_file,
                          names.program_file,  fields,       memvar_names,
                          index_field,         count_memo_fields(fields), dialect, out};
}

}  // namespace talvenor
