#pragma once

namespace talvenor {

// Where field i (1 to 50) stands on the generated screen form: 20 rows from
// row 2 in two column pairs; fields 41 to 50 reuse the places of 21 to 30.
struct FormPosition {
  int row;
  int label_col;
  int value_col;
};

inline FormPosition form_position(int field_number) {
  bool first_column = field_number <= 20;
  return {2 + (field_number - 1) % 20, first_column ? 1 : 40, first_column ? 15 : 55};
}

}  // namespace talvenor
