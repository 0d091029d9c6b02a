#pragma once

#include "records/program_view.h"

namespace talvenor {

// Where field i (1 to 50) stands on the generated screen form: 20 rows from
// row 2 in two column pairs, 40 fields a page; fields 41 to 50 stand on the
// second page where 1 to 10 stand on the first.
struct FormPosition {
  int row;
  int label_col;
  int value_col;
};

constexpr int kFieldsOnAPage = ProgramView::kFieldsOnAFormPage;

inline int form_page(int field_number) { return field_number <= kFieldsOnAPage ? 1 : 2; }

inline FormPosition form_position(int field_number) {
  const int on_page = (field_number - 1) % kFieldsOnAPage;
  const bool first_column = on_page < 20;
  return {2 + on_page % 20, first_column ? 1 : 40, first_column ? 15 : 55};
}

}  // namespace talvenor
