#pragma once

#include <string>
#include <vector>

#include "records/field_table.h"

namespace talvenor {

// The memory variables of the generic routines of every generated program,
// which it reads by their bare names. In both engines a bare name is a
// field of the current table before it is a variable: a field of one of
// these names would be read where the program means its variable. The
// dialect lists the variables of its own routines (Dialect::own_variables);
// the shared program's routines read theirs as M->NAME. nullptr ends the list.
extern const char* const kProgramVariables[];

// One of those variables as a table's program writes it.
struct ProgramVariable {
  std::string name;      // as the routines' text names it: {OK}
  std::string written;   // in the program: OK, or OK_1 beside a field OK
};

// The variables of kProgramVariables and of each of `dialect_variables`
// (the dialect's routines', its printing's, its memo window's), each by its
// own name, or, where a field of the table has that name, by a name that no
// field, no other variable and none of `other_names` (the fields' variables,
// the flags) has. Names are compared by their first ten letters, all that
// dBASE III Plus reads of one.
std::vector<ProgramVariable> program_variable_names(const std::vector<const char* const*>& dialect_variables,
                                                    const FieldTable& fields,
                                                    const std::vector<std::string>& other_names);

}  // namespace talvenor
