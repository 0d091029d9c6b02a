#include "driver/compatibility_notes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

namespace talvenor {
namespace {

using Lines = std::vector<std::string>;

// The notes of a run on the table `fields` of the database `database` (its
// header byte 0 `version`, byte 28 `flags`, byte 29 `language` (here cp437's
// unless a test says otherwise), its file found as `found_name`), keyed on
// field 1.
Lines notes_of(const std::string& database, std::uint8_t version, const FieldTable& fields,
               const Dialect& dialect = kDbaseDialect, const std::string& found_name = {},
               std::uint8_t flags = 0x02, std::uint8_t language = 0x01) {
  TableHeader header;
  header.version = version;
  header.flags = flags;
  header.language = language;
  ProgramTarget target;
  target.dialect = &dialect;
  return compatibility_notes(
      make_program_view(derive_names(database), found_name, header, fields, 1, target));
}

struct Field {
  const char* name;
  char type;
};

FieldTable table_of(std::initializer_list<Field> given) {
  FieldTable table;
  for (const Field& g : given) {
    FieldDescriptor& f = table.fields[table.count++];
    std::strncpy(f.name, g.name, 11);
    f.type = g.type;
    f.length = 10;
  }
  return table;
}

const FieldTable kPlain = table_of({{"NAME", 'C'}, {"SINCE", 'D'}});
const FieldTable kWithMemo = table_of({{"NAME", 'C'}, {"NOTES", 'M'}});
const std::string kDbaseCannotUse =
    " has a name that dBASE III Plus cannot use (a letter, then letters, digits and _): "
    "SHOP.PRG stops where it names the field";

TEST(CompatibilityNotes, TablesThatDbaseThreePlusCannotOpenAreNamed) {
  const std::string cannot_open = " table: dBASE III Plus cannot open it";
  const std::string memo_in_fpt =
      "talvenor: ORDERS.DBF keeps its memos in ORDERS.FPT: ORDERS.PRG looks for ORDERS.DBT "
      "and, not finding it, ends as soon as it starts";
  const struct {
    std::uint8_t version;
    const FieldTable& fields;
    Lines notes;
  } cases[] = {
      // dBASE III's own and unknown bytes: nothing to say.
      {0x03, kPlain, {}},
      {0x83, kWithMemo, {}},
      {0x00, kWithMemo, {}},
      {0x05, kPlain, {}},
      {0xE5, kWithMemo, {}},
      {0xFF, kPlain, {}},
      // Read as usual, but written by a program dBASE III Plus cannot read.
      {0x30, kPlain, {"talvenor: ORDERS.DBF is a Visual FoxPro" + cannot_open}},
      {0x31, kPlain, {"talvenor: ORDERS.DBF is a Visual FoxPro" + cannot_open}},
      {0x32, kPlain, {"talvenor: ORDERS.DBF is a Visual FoxPro" + cannot_open}},
      {0xF5, kPlain, {"talvenor: ORDERS.DBF is a FoxPro" + cannot_open}},
      {0xFB, kPlain, {"talvenor: ORDERS.DBF is a FoxPro" + cannot_open}},
      {0x43, kPlain, {"talvenor: ORDERS.DBF is a dBASE IV" + cannot_open}},
      {0x63, kPlain, {"talvenor: ORDERS.DBF is a dBASE IV" + cannot_open}},
      {0x8B, kPlain, {"talvenor: ORDERS.DBF is a dBASE IV" + cannot_open}},
      {0xCB, kPlain, {"talvenor: ORDERS.DBF is a dBASE IV" + cannot_open}},
      // Memo fields in FoxPro's memo file, where the program file does not look.
      {0x30, kWithMemo, {"talvenor: ORDERS.DBF is a Visual FoxPro" + cannot_open, memo_in_fpt}},
      {0x31, kWithMemo, {"talvenor: ORDERS.DBF is a Visual FoxPro" + cannot_open, memo_in_fpt}},
      {0x32, kWithMemo, {"talvenor: ORDERS.DBF is a Visual FoxPro" + cannot_open, memo_in_fpt}},
      {0xF5, kWithMemo, {"talvenor: ORDERS.DBF is a FoxPro" + cannot_open, memo_in_fpt}},
      {0xFB, kWithMemo, {"talvenor: ORDERS.DBF is a FoxPro" + cannot_open, memo_in_fpt}},
      // dBASE IV keeps its memos in NAME.DBT.
      {0x8B, kWithMemo, {"talvenor: ORDERS.DBF is a dBASE IV" + cannot_open}},
      {0xCB, kWithMemo, {"talvenor: ORDERS.DBF is a dBASE IV" + cannot_open}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.version));
    EXPECT_EQ(notes_of("ORDERS", c.version, c.fields), c.notes);
  }
}

// For a program in Harbour's dialect the notes say what Harbour opens; a long
// name and types dBASE III Plus does not know are no matter there.
TEST(CompatibilityNotes, WhatHarbourCanOpen) {
  const std::string cdx = " table: ORDERS.PRG opens it with Harbour's DBFCDX driver";
  const std::string none = " table: Harbour cannot open it";
  FieldTable visual_foxpro = table_of({{"NAME", 'C'}, {"STAMP", 'T'}, {"_NullFlags", '0'}});
  const struct {
    const char* database;
    std::uint8_t version;
    const FieldTable& fields;
    Lines notes;
  } cases[] = {
      {"ORDERS", 0x03, kPlain, {}},
      {"ORDERS", 0x83, kWithMemo, {}},
      {"ORDERS", 0xE5, kWithMemo, {}},
      {"ORDERSLONGER", 0x03, table_of({{"AMOUNT", 'F'}, {"STAMP", 'T'}}), {}},
      // A letter Harbour's drivers do not know keeps them from opening the table.
      {"ORDERS", 0x30, table_of({{"NAME", 'C'}, {"ODD", 'X'}, {"PRICE", 'Y'}}),
       {"talvenor: ORDERS.DBF is a Visual FoxPro" + cdx,
        "talvenor: field 2 ODD has type X, which Harbour does not know: Harbour cannot open the "
        "table",
        "talvenor: field 3 PRICE is a currency field (Y) with no decimals (descriptor byte 17 is "
        "0), where Visual FoxPro keeps 4: Harbour reads each value 10000 times too large (0.1234 "
        "as 1234); to mend it (on a copy first): printf '\\004' | dd of='ORDERS.DBF' bs=1 "
        "seek=113 conv=notrunc"}},
      {"ORDERS", 0x30, table_of({{"NAME", 'C'}, {"WEIGHT", 'B'}}),
       {"talvenor: ORDERS.DBF is a Visual FoxPro" + cdx,
        "talvenor: field 2 WEIGHT is a double field (B) with no decimals (descriptor byte 17 is "
        "0): ORDERS.PRG shows and takes its values as whole numbers (0.1234 as 0); to give it 4 "
        "(on a copy first): printf '\\004' | dd of='ORDERS.DBF' bs=1 seek=81 conv=notrunc"}},
      {"ORDERS", 0x30, kWithMemo, {"talvenor: ORDERS.DBF is a Visual FoxPro" + cdx}},
      {"ORDERS", 0x31, kPlain, {"talvenor: ORDERS.DBF is a Visual FoxPro" + cdx}},
      {"ORDERS", 0x32, kPlain, {"talvenor: ORDERS.DBF is a Visual FoxPro" + cdx}},
      {"ORDERS", 0xF5, kWithMemo, {"talvenor: ORDERS.DBF is a FoxPro" + cdx}},
      {"ORDERS", 0xFB, kPlain, {"talvenor: ORDERS.DBF is a FoxPro" + none}},
      {"ORDERS", 0x43, kPlain, {"talvenor: ORDERS.DBF is a dBASE IV" + none}},
      {"ORDERS", 0x63, kPlain, {"talvenor: ORDERS.DBF is a dBASE IV" + none}},
      {"ORDERS", 0x8B, kWithMemo, {"talvenor: ORDERS.DBF is a dBASE IV" + none}},
      {"ORDERS", 0xCB, kWithMemo, {"talvenor: ORDERS.DBF is a dBASE IV" + none}},
      {"ORDERS", 0x30, visual_foxpro,
       {"talvenor: ORDERS.DBF is a Visual FoxPro" + cdx,
        "talvenor: field 3 _NullFlags is left out of ORDERS.PRG: Harbour keeps it from programs"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.database) + " " + std::to_string(c.version));
    EXPECT_EQ(notes_of(c.database, c.version, c.fields, kHarbourDialect),
              c.notes);
  }
  // The program asks for its files by the names they have: a name in mixed
  // case is no matter.
  EXPECT_EQ(notes_of("ORDERS", 0x03, kPlain, kHarbourDialect, "Orders.dbf"), Lines{});
  EXPECT_EQ(notes_of("ORDERS", 0x03, kPlain, kHarbourDialect, "orders.dbf"), Lines{});
}

// Harbour opens a Visual FoxPro table's memo file only when header byte 28
// says there is one; some writers leave the flag out.
TEST(CompatibilityNotes, AVisualFoxProTableWithoutItsMemoFlag) {
  // The note says how to set the flag: byte 28 with 0x02 added.
  auto unmarked = [](const char* octal) {
    return std::string("talvenor: ORDERS.DBF has memo fields, but header byte 28 does not say "
                       "that it has a memo file (0x02): Harbour cannot open it until it does; to "
                       "set it (on a copy first): printf '\\") + octal +
           "' | dd of='ORDERS.DBF' bs=1 seek=28 conv=notrunc";
  };
  const std::string cdx = "talvenor: ORDERS.DBF is a Visual FoxPro table: ORDERS.PRG opens it with "
                          "Harbour's DBFCDX driver";
  const FieldTable blob = table_of({{"NAME", 'C'}, {"DATA", 'W'}});
  const struct {
    std::uint8_t version;
    std::uint8_t flags;
    const FieldTable& fields;
    Lines notes;
  } cases[] = {
      {0x30, 0x00, kWithMemo, {cdx, unmarked("002")}},
      {0x30, 0x01, blob, {cdx, unmarked("003")}},
      {0x31, 0x04, kWithMemo, {cdx, unmarked("006")}},
      {0x30, 0x02, kWithMemo, {cdx}},
      {0x30, 0x03, blob, {cdx}},
      {0x30, 0x00, kPlain, {cdx}},
      // FoxPro 2 says it in byte 0; dBASE III's memo file is named by byte 0 too.
      {0xF5, 0x00, kWithMemo, {"talvenor: ORDERS.DBF is a FoxPro table: ORDERS.PRG opens it with "
                               "Harbour's DBFCDX driver"}},
      {0x83, 0x00, kWithMemo, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + std::to_string(c.flags));
    EXPECT_EQ(notes_of("ORDERS", c.version, c.fields, kHarbourDialect, {}, c.flags), c.notes);
  }
  // dBASE III Plus opens no such table at all: its own note says so.
  EXPECT_EQ(notes_of("ORDERS", 0x30, kPlain, kDbaseDialect, {}, 0x00),
            Lines{"talvenor: ORDERS.DBF is a Visual FoxPro table: dBASE III Plus cannot open it"});
}

// Harbour reads the text in the code page the program selects: where the
// header does not name one it has, the program reads it as cp437, and says
// so, and how to choose another; dBASE III Plus reads the bytes as they are.
TEST(CompatibilityNotes, TheCodePageWhereTheHeaderNamesNoneHarbourHas) {
  const std::string reads =
      ": ORDERS.PRG reads its text as cp437; --codepage NAME chooses another (cp850, cp1252, "
      "cp852, ...)";
  const struct {
    std::uint8_t language;
    Lines notes;
  } cases[] = {
      {0x01, {}},
      {0x02, {}},
      {0x65, {}},
      {0x00, {"talvenor: ORDERS.DBF does not say which code page its text is in (header byte 29 "
              "is 0)" + reads}},
      {0x7F, {"talvenor: ORDERS.DBF names its code page by header byte 29 = 0x7F, which Talvenor "
              "does not know" + reads}},
      {0x1C, {"talvenor: ORDERS.DBF is in cp863 (header byte 29 = 0x1C), for which Harbour has no "
              "code page" + reads}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    EXPECT_EQ(notes_of("ORDERS", 0x03, kPlain, kHarbourDialect, {}, 0x02, c.language), c.notes);
    EXPECT_EQ(notes_of("ORDERS", 0x03, kPlain, kDbaseDialect, {}, 0x02, c.language), Lines{});
  }
  // A code page the user chose: nothing to say.
  TableHeader header;
  ProgramTarget target;
  target.dialect = &kHarbourDialect;
  target.code_page = find_code_page(kHarbourCodePages, "cp852");
  EXPECT_EQ(compatibility_notes(make_program_view(derive_names("ORDERS"), {}, header, kPlain, 1,
                                                  target)),
            Lines{});
}

// The program that reaches its table through a NETIO server says how it is
// built and where the table goes.
TEST(CompatibilityNotes, TheProgramOfANetioServer) {
  TableHeader header;
  header.language = 0x01;
  ProgramTarget target;
  target.dialect = &kHarbourDialect;
  target.netio = NetioAddress{"files.example.org", 3000};
  EXPECT_EQ(compatibility_notes(make_program_view(derive_names("ORDERS"), "orders.dbf", header,
                                                  kPlain, 1, target)),
            Lines{"talvenor: ORDERS.PRG finds ORDERS.DBF on the NETIO server "
                  "files.example.org:3000: build it with hbmk2 ORDERS.PRG hbnetio.hbc, and keep "
                  "the table and its memo file in the server's folder; it connects with the "
                  "server's password (hbnetio -pass=...), asked for at start or taken from "
                  "TALVENOR_NETIO_PASSWORD"});
  target.netio.reset();
  target.shared = true;
  EXPECT_EQ(compatibility_notes(make_program_view(derive_names("ORDERS"), "orders.dbf", header,
                                                  kPlain, 1, target)),
            Lines{});
}

// A character key longer than the index's keys: dBASE III Plus's NDX holds
// 100 characters, Harbour's NTX 256 and its CDX 240.
TEST(CompatibilityNotes, AKeyLongerThanTheIndexHolds) {
  const auto notes_for = [](int length, const Dialect& dialect, std::uint8_t version) {
    FieldTable fields = table_of({{"CODE", 'C'}});
    fields.fields[0].length = length;
    return notes_of("SHOP", version, fields, dialect, {}, 0x00, 0x01);
  };
  EXPECT_EQ(notes_for(100, kDbaseDialect, 0x03), Lines{});
  EXPECT_EQ(notes_for(101, kDbaseDialect, 0x03),
            Lines{"talvenor: the key CODE is 101 characters long, and dBASE III Plus's NDX index "
                  "holds keys of at most 100: SHOP.PRG stops where it builds its index"});
  EXPECT_EQ(notes_for(254, kHarbourDialect, 0x03), Lines{});
  EXPECT_EQ(notes_for(240, kHarbourDialect, 0xF5).size(), 1u);  // the FoxPro table's driver
  EXPECT_EQ(notes_for(241, kHarbourDialect, 0xF5).back(),
            "talvenor: the key CODE is 241 characters long, and Harbour's CDX index holds keys "
            "of at most 240: SHOP.PRG stops where it builds its index");
}

TEST(CompatibilityNotes, NamesLongerThanADosFileName) {
  const struct {
    const char* database;
    Lines notes;
  } cases[] = {
      {"A", {}},
      {"CUSTOMER", {}},
      {"CUSTOMERS", {"talvenor: CUSTOMERS.DBF is not a DOS file name (more than 8 characters "
                     "before the point): dBASE III Plus cannot open it"}},
      {"ABCDEFGHIJK", {"talvenor: ABCDEFGHIJK.DBF is not a DOS file name (more than 8 "
                       "characters before the point): dBASE III Plus cannot open it"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.database);
    EXPECT_EQ(notes_of(c.database, 0x03, kPlain), c.notes);
  }
}

TEST(CompatibilityNotes, EachFieldOfATypeDbaseThreePlusDoesNotKnow) {
  FieldTable fields = table_of({{"NAME", 'C'},
                                {"PRICE", 'N'},
                                {"AMOUNT", 'F'},
                                {"SINCE", 'D'},
                                {"PAID", 'L'},
                                {"NOTES", 'M'},
                                {"COUNT", 'I'},
                                {"_NullFlags", '0'},
                                {"LOWER", 'c'},
                                {"ZERO", '\0'},
                                {"A\x1b[2J", '\x07'},
                                {"HIGH", '\xe9'}});
  EXPECT_EQ(notes_of("SHOP", 0x03, fields),
            (Lines{"talvenor: field 3 AMOUNT has type F, which dBASE III Plus does not know",
                   "talvenor: field 7 COUNT has type I, which dBASE III Plus does not know",
                   "talvenor: field 8 _NullFlags has type 0, which dBASE III Plus does not know",
                   "talvenor: field 8 _NullFlags" + kDbaseCannotUse,
                   "talvenor: field 9 LOWER has type c, which dBASE III Plus does not know",
                   "talvenor: field 10 ZERO has type \\x00, which dBASE III Plus does not know",
                   "talvenor: field 11 A\\x1B[2J has type \\x07, which dBASE III Plus does not "
                   "know",
                   "talvenor: field 11 A\\x1B[2J" + kDbaseCannotUse,
                   "talvenor: field 12 HIGH has type \\xE9, which dBASE III Plus does not know"}));
}

// A program names a field as it names a variable; a field whose name is
// something else (written by a program of today: a hyphen, UTF-8) stops it.
TEST(CompatibilityNotes, FieldsWithANameThatAProgramCannotUse) {
  FieldTable fields = table_of({{"CODE", 'C'},
                                {"marker-col", 'C'},
                                {"x_2", 'N'},
                                {"_FLAGS", 'C'},
                                {"2ND", 'C'},
                                {"", 'C'},
                                {"\xd0\x9f\xd0\x9b", 'C'},
                                {"A B", 'C'},
                                {"Code", 'N'}});
  EXPECT_EQ(notes_of("SHOP", 0x03, fields),
            (Lines{"talvenor: field 2 marker-col" + kDbaseCannotUse,
                   "talvenor: field 4 _FLAGS" + kDbaseCannotUse,
                   "talvenor: field 5 2ND" + kDbaseCannotUse,
                   "talvenor: field 6 " + kDbaseCannotUse,
                   "talvenor: field 7 \\xD0\\x9F\\xD0\\x9B" + kDbaseCannotUse,
                   "talvenor: field 8 A B" + kDbaseCannotUse,
                   "talvenor: field 9 Code has the name of field 1: SHOP.PRG reaches the earlier "
                   "one alone by that name, and goes wrong where it means this one"}));
  // Harbour's program reaches each of them by its place in the record.
  const std::string harbour =
      " has a name that Harbour cannot use (a letter or _, then letters, digits and _): "
      "SHOP.PRG reaches it by its place in the record (FIELDGET, FIELDPUT)";
  EXPECT_EQ(notes_of("SHOP", 0x03, fields, kHarbourDialect),
            (Lines{"talvenor: field 2 marker-col" + harbour,
                   "talvenor: field 5 2ND" + harbour,
                   "talvenor: field 6 " + harbour,
                   "talvenor: field 7 \\xD0\\x9F\\xD0\\x9B" + harbour,
                   "talvenor: field 8 A B" + harbour,
                   "talvenor: field 9 Code has the name of field 1: SHOP.PRG reaches both by "
                   "their places in the record (FIELDGET, FIELDPUT)"}));
}

// A field named as a variable the program reads by its bare name is read
// in the variable's place: the generic routines', the dialect's own, and
// the table's flags and field variables; in any letter case.
TEST(CompatibilityNotes, FieldsNamedAsTheProgramsVariables) {
  const std::string variable =
      " has the name of a variable of SHOP.PRG: where the program reads the variable, ";
  const FieldTable fields = table_of({{"NAME", 'C'}, {"OK", 'L'}, {"message", 'C'},
                                      {"SHOP_DFLAG", 'L'}, {"SHOP_2", 'C'}, {"ERR_TEXT", 'C'},
                                      {"ADDED", 'D'}, {"OKAY", 'C'}});
  // The routines' own variables (OK, MESSAGE, Harbour's ERR_TEXT) take
  // another name beside such a field; the table's own flags and field
  // variables do not, nor do the shared routines' (ADDED), read as M->ADDED.
  EXPECT_EQ(notes_of("SHOP", 0x03, fields),
            (Lines{"talvenor: field 4 SHOP_DFLAG" + variable + "dBASE III Plus reads the field, "
                   "and the program goes wrong there",
                   "talvenor: field 5 SHOP_2" + variable + "dBASE III Plus reads the field, and "
                   "the program goes wrong there"}));
  const std::string harbour = "Harbour reads the field, and the program goes wrong there";
  EXPECT_EQ(notes_of("SHOP", 0x03, fields, kHarbourDialect),
            (Lines{"talvenor: field 4 SHOP_DFLAG" + variable + harbour,
                   "talvenor: field 5 SHOP_2" + variable + harbour}));
}

TEST(CompatibilityNotes, AllTogetherInTheirOrder) {
  FieldTable fields = table_of({{"NOTES", 'M'}, {"KEY", 'C'}, {"WHEN", 'T'}});
  EXPECT_EQ(notes_of("ORDER\x01LIST", 0xF5, fields),
            (Lines{"talvenor: ORDER\\x01LIST.DBF is a FoxPro table: dBASE III Plus cannot open it",
                   "talvenor: ORDER\\x01LIST.DBF keeps its memos in ORDER\\x01LIST.FPT: "
                   "ORDER\\x01LIST.PRG looks for ORDER\\x01LIST.DBT and, not finding it, ends "
                   "as soon as it starts",
                   "talvenor: ORDER\\x01LIST.DBF is not a DOS file name (more than 8 characters "
                   "before the point): dBASE III Plus cannot open it",
                   "talvenor: field 3 WHEN has type T, which dBASE III Plus does not know"}));
}

}  // namespace
}  // namespace talvenor

namespace talvenor {
namespace {

// Fields that Harbour reads as other lengths than their descriptors state,
// and a record length they do not add up to: named, with the lengths.
TEST(CompatibilityNotes, ATableHarbourLaysOutOtherwiseThanItsHeader) {
  FieldTable fields = table_of({{"CODE", 'C'}, {"SEEN", 'D'}, {"HEIGHT", 'C'}});
  fields.fields[2].length = 8;
  fields.fields[2].decimals = 2;
  TableHeader header;
  header.version = 0x03;
  header.language = 0x01;
  header.bytes.assign(32, 0);
  header.bytes[10] = 29;  // 1 + 10 + 10 + 8, as the descriptors state
  ProgramTarget target;
  target.dialect = &kHarbourDialect;
  const Lines expected = {
      "talvenor: LAYOUT.DBF: its header says records of 29 bytes, and Harbour reads its fields "
      "as 539 (SEEN D(10,0): 8 bytes; HEIGHT C(8,2): 520 bytes): Harbour would show every "
      "record shifted and write the header anew at the first save, so LAYOUT.PRG ends at "
      "start and changes nothing"};
  EXPECT_EQ(compatibility_notes(make_program_view(derive_names("LAYOUT"), "LAYOUT.DBF", header,
                                                  fields, 1, target)),
            expected);
  target.dialect = &kDbaseDialect;
  EXPECT_EQ(compatibility_notes(make_program_view(derive_names("LAYOUT"), "LAYOUT.DBF", header,
                                                  fields, 1, target)),
            Lines{});
}

}  // namespace
}  // namespace talvenor
