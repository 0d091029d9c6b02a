#include "records/database_names.h"

#include <gtest/gtest.h>

#include "records/field_table.h"

namespace talvenor {
namespace {

TEST(DatabaseNames, NormalisingCutsAtABlankAmongTheFirstNineAndRaisesLetters) {
  const struct {
    const char* raw;
    const char* name;
  } cases[] = {
      {"orders", "ORDERS"},
      {"cust mast", "CUST"},
      {" abc", ""},
      {"        ", ""},
      {"", ""},
      {"abcdefgh x", "ABCDEFGH"},      // the blank is the ninth character
      {"abcdefghi x", "ABCDEFGHI X"},  // the blank is the tenth: kept
      {"abc.dbf", "ABC.DBF"},
      {"a1_\xe4z", "A1_\xe4Z"},  // only a to z change
  };
  for (const auto& c : cases) EXPECT_EQ(normalise_database_name(c.raw), c.name) << c.raw;
}

TEST(DatabaseNames, DerivedNamesAppendExtensionsAndTakeFourCharactersAsPrefix) {
  DatabaseNames orders = derive_names("ORDERS");
  EXPECT_EQ(orders.database_file, "ORDERS.DBF");
  EXPECT_EQ(orders.program_file, "ORDERS.PRG");
  EXPECT_EQ(orders.prefix, "ORDE");
  EXPECT_EQ(derive_names("AB").prefix, "AB");
  EXPECT_EQ(derive_names("").database_file, ".DBF");
  EXPECT_EQ(derive_names("ABC.DBF").database_file, "ABC.DBF.DBF");
}

TEST(DatabaseNames, MemVarNamesAreTheNameAndTheFieldNumber) {
  std::vector<std::string> names = make_memvar_names("SALES", 12);
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names.front(), "SALES_1");
  EXPECT_EQ(names.back(), "SALES_12");
  // The longest database name still keeps them within 14 characters.
  EXPECT_EQ(make_memvar_names(std::string(kMaxDatabaseName, 'X'), 50).back().size(), 14u);
}

}  // namespace
}  // namespace talvenor
