#pragma once

#include <string>

namespace talvenor {

// A table header's date of last update: a year from 1900 to 2155.
struct DbfDate {
  int year;
  int month;
  int day;
};

// TALVENOR.DBF, the structure-extended template that "Create New Database
// Shell" fills, one record per field, for CREATE NAME.DBF FROM TALVENOR.DBF:
// an empty dBASE III table of FIELD_NAME C(10), FIELD_TYPE C(1),
// FIELD_LEN N(3,0) and FIELD_DEC N(3,0), last updated on `last_update`.
std::string structure_template(DbfDate last_update);

}  // namespace talvenor
