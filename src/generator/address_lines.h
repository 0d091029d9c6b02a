#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/program_view.h"

namespace talvenor {

// The lines of an address label, where the table holds an address: its
// fields found by the names such tables give them, in English and German
// (NAME or FIRSTNAME and LASTNAME, COMPANY or FIRMA, STREET or STRASSE,
// CITY or ORT, STATE, ZIP or PLZ, ...). A line: the name, the company, the
// street (and a second street line), then the town line, city, state and
// postal code (the postal code before the town where it is a PLZ), a line
// too long for one expression of at most `longest` characters as one line
// a part. Nothing where the table has no street, or neither a city nor a
// postal code, or where the address takes more than `most_lines`.
std::optional<std::vector<std::string>> address_lines(const ProgramView& view,
                                                      std::size_t longest, std::size_t most_lines);

}  // namespace talvenor
