#pragma once

#include <string>

#include "records/program_view.h"

namespace talvenor {

// NAME.FRM, the report form the utility menu prints, in dBASE III Plus's
// layout (1990 bytes), on dBASE's default page: 80 places wide, a left
// margin of 8, 58 lines. The database name is the page heading; then come
// the columns, one per field in field order, as many as the page and the
// form hold, the numbers it totals given the first half of the page. A
// column is as wide as its field's printed value and its heading, the
// field's name. A field the forms do not print, and one too wide for what
// is left of the page, get no column; a narrower one after it still does.
std::string report_form(const ProgramView& view);

}  // namespace talvenor
