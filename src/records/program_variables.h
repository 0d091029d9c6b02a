#pragma once

namespace talvenor {

// The memory variables of the generic routines of every generated program,
// which it reads by their bare names. In both engines a bare name is a
// field of the current table before it is a variable: a field of one of
// these names is read where the program means its variable. The dialect
// lists the variables of its own routines (Dialect::own_variables); the
// shared program's routines read theirs as M->NAME. nullptr ends the list.
extern const char* const kProgramVariables[];

}  // namespace talvenor
