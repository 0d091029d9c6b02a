#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/database_names.h"
#include "records/field_table.h"
#include "records/program_target.h"

namespace talvenor {

// What keeps dBASE III Plus itself from using the database as the program
// file expects, one line each, for standard error after a run that wrote the
// program: a table written by a program dBASE III Plus cannot read (and,
// when its memo fields are in NAME.FPT, that the program file looks for
// NAME.DBT), a name that is no DOS file name, and each field of a type
// dBASE III Plus does not know or with a name that a program cannot use. For
// a program in Harbour's dialect instead: which of Harbour's drivers opens a
// foreign table or that none does, the fields left out of the program
// because Harbour keeps them from programs, the fields with a name that
// Harbour cannot use, and a database file found under a name in mixed case,
// which the program asks for in upper case.
// Bytes outside printable ASCII in a name are shown as \xHH. No line ends
// with a line break.
std::vector<std::string> compatibility_notes(const DatabaseNames& names, std::uint8_t version,
                                             const FieldTable& fields,
                                             Dialect dialect = Dialect::kDbase,
                                             const std::string& found_name = {});

}  // namespace talvenor
