/*
 * Pins down the string rules that turn a database name into its normalised form, its file names
 * and prefix, and a memory variable name for each field. The functions are tested separately on
 * literal input, so derive_names is given names already in capitals. The last test sweeps name
 * lengths and field counts up to their limits.
 */
#include "records/database_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "records/field_table.h"

namespace talvenor {
namespace {

// A leading blank is itself the cut, so nothing of the name remains.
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

// Extensions are appended whatever the name holds already, so ABC.DBF gains a second one, and a
// name under four characters is its own prefix.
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
  // Stops the test on a wrong count, since front and back need a vector that is not empty.
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names.front(), "SALES_1");
  EXPECT_EQ(names.back(), "SALES_12");
}

// dBASE III Plus tells memory variables apart by their first 10 characters:
// a name longer than that is made from the database name cut short.
TEST(DatabaseNames, MemVarNamesFitInTenCharacters) {
  // The number is kept whole and the name gives way: _10 takes three of the ten characters,
  // leaving seven for CUSTOME, while _9 leaves room for all eight of CUSTOMER.
  struct Case {
    const char* database;
    int field;
    const char* memvar;
  } cases[] = {
      {"CUSTOMER", 1, "CUSTOMER_1"},   {"CUSTOMER", 9, "CUSTOMER_9"},
      {"CUSTOMER", 10, "CUSTOME_10"},  {"CUSTOMER", 50, "CUSTOME_50"},
      {"ABCDEFGHIJK", 1, "ABCDEFGH_1"}, {"ABCDEFGHIJK", 12, "ABCDEFG_12"},
      {"ABCDEFG", 50, "ABCDEFG_50"},   {"A", 7, "A_7"},
      {"SALES", 12, "SALES_12"},       {"ABCDEFGHI", 3, "ABCDEFGH_3"},
  };
  for (const Case& c : cases) EXPECT_EQ(memvar_name(c.database, c.field), c.memvar);
}

TEST(DatabaseNames, NoTwoMemVarNamesShareTheirFirstTenCharacters) {
  for (std::size_t length = 1; length <= kMaxDatabaseName; ++length) {
    for (int fields = 1; fields <= FieldTable::kMaxFields; ++fields) {
      // One repeated letter is enough, since the names of one table differ only in their numbers.
      std::vector<std::string> names = make_memvar_names(std::string(length, 'X'), fields);
      std::set<std::string> seen;
      for (const std::string& n : names) {
        EXPECT_LE(n.size(), kMaxMemvarName) << n;
        // insert reports false for a beginning already seen, which is how a clash shows.
        EXPECT_TRUE(seen.insert(n.substr(0, kMaxMemvarName)).second)
            << n << " of " << length << " characters, " << fields << " fields";
      }
    }
  }
}

}  // namespace
}  // namespace talvenor
