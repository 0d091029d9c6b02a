#include "generator/generator_context.h"

namespace talvenor {

int count_memo_fields(const FieldTable& fields) {
  int memo = 0;
  for (int i = 1; i <= fields.count; ++i)
    if (fields.field(i).type == 'M') ++memo;
  return memo;
}

GeneratorContext make_generator_context(const DatabaseNames& names, const FieldTable& fields,
                                        const std::vector<std::string>& memvar_names,
                                        int index_field, ProgramWriter& out) {
  return GeneratorContext{names.database,      names.prefix, names.database_file,
                          names.program_file,  fields,       memvar_names,
                          index_field,         count_memo_fields(fields), out};
}

}  // namespace talvenor
