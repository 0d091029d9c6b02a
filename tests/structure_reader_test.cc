/*
 * Checks how the field list of a .DBF file is read, at three levels. read_structure_bytes fetches
 * the bytes in a few reads, parse_structure turns bytes into a header and fields without a
 * console, and read_structure lists them on the screen or ends in a ProgramStop. The input comes
 * mostly from dbf_bytes and is then altered at known offsets: a header of 32 bytes, descriptors of
 * 32 bytes each, and a terminator byte 13. Offsets and counts in the tests follow from that
 * layout.
 */
#include "driver/structure_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "console/program_stop.h"
#include "console_fixture.h"
#include "dbf_builder.h"
#include "driver/index_prompt.h"
#include "memory_database_file.h"

namespace talvenor {
namespace {

using testing::ConsoleHarness;
using testing::DbfField;
using testing::MemoryDatabaseFile;

// The listing's title and the refusal messages name the table after this, as CUSTOMER.DBF.
const DatabaseNames kNames = derive_names("CUSTOMER");

struct Read {
  int status = -1;  // -1: the structure was read
  // Keeps its default value when the read ended in a stop.
  Structure structure;
  int closes = 0;
  std::size_t bytes_read = 0;
};

// Runs read_structure on a file held in memory and turns a ProgramStop into a status, so that a
// test can look at the screen and the file's counters after either ending.
Read read(ConsoleHarness& h, std::vector<std::uint8_t> bytes) {
  MemoryDatabaseFile file(std::move(bytes));
  Read r;
  try {
    r.structure = read_structure(h.console, file, kNames);
  } catch (const ProgramStop& stop) {
    r.status = stop.status;
  }
  // Taken after the try block, so the counts hold for a stop as well as for a normal return.
  r.closes = file.closes();
  r.bytes_read = file.bytes_read();
  return r;
}

TEST(StructureReader, ListsEachFieldInItsEntryTwoToARow) {
  ConsoleHarness h;
  Read r = read(h, testing::dbf_bytes({{"NAME", 'C', 20},
                                       {"BALANCE", 'N', 10, 2},
                                       {"SINCE", 'D', 8},
                                       {"WIDE", 'C', 200},
                                       {"ODD", 'C', 10, 1},  // decimals count as the high byte
                                       {"TENLETTERS", 'L', 1},
                                       {"ELEVENBYTES", 'M', 10},
                                       {"N0", 'N', 255, 255},
                                       {"WEIGHT", 'F', 6, 2},  // dBASE IV's numeric
                                       {"STAMP", 'T', 8, 1}}));
  ASSERT_EQ(r.status, -1);
  EXPECT_EQ(h.text_at(1, 0, 16), std::string(16, ' '));
  EXPECT_EQ(h.text_at(1, 16, 43), "***  Structure of database CUSTOMER.DBF ***");
  // Odd fields start at column 0 and even ones at column 40, the first pair on row 3.
  EXPECT_EQ(h.row(3), " # 1 => |NAME        C     20           "
                      " # 2 => |BALANCE     N     10   2       ");
  EXPECT_EQ(h.row(4), " # 3 => |SINCE       D      8           "
                      " # 4 => |WIDE        C    200           ");
  // A C field has no decimals, so that byte is added to its length as 256 times its value: 10 + 1
  // * 256 = 266. The T field below gives 8 + 256 = 264 in the same way, while N and F show both
  // numbers.
  EXPECT_EQ(h.row(5), " # 5 => |ODD         C    266           "
                      " # 6 => |TENLETTERS  L      1           ");
  EXPECT_EQ(h.row(6), " # 7 => |ELEVENBYTES M     10           "
                      " # 8 => |N0          N    255 255       ");
  // The two digits of 10 push the rest of that entry one column to the right.
  EXPECT_EQ(h.row(7), " # 9 => |WEIGHT      F      6   2       "
                      " # 10 => |STAMP       T    264          ");
  EXPECT_EQ(r.structure.fields.count, 10);
  // Ten fields, two to a row from row 3, end on row 3 + (10 - 1) / 2 = 7.
  EXPECT_EQ(r.structure.last_row, 7);
  const FieldDescriptor& wide = r.structure.fields.field(4);
  EXPECT_STREQ(wide.name, "WIDE");
  EXPECT_EQ(wide.type, 'C');
  // A length above 127 shows that the byte is taken as unsigned; as a signed char it would come
  // out negative.
  EXPECT_EQ(wide.length, 200);
  EXPECT_STREQ(r.structure.fields.field(7).name, "ELEVENBYTES");  // no NUL: all 11
  EXPECT_EQ(r.closes, 1);
}

TEST(StructureReader, ReadsOnlyUpToTheTerminatorAndClosesOnce) {
  ConsoleHarness h;
  Read r = read(h, testing::dbf_bytes(testing::character_fields(3), 1 << 20));
  EXPECT_EQ(r.structure.fields.count, 3);
  // Reading goes by blocks of 32 bytes, so the single terminator byte costs a whole block: 32 + 96
  // + 32 = 160 bytes, however much data follows.
  EXPECT_EQ(r.bytes_read, 32u + 3 * 32 + 32);  // header, descriptors, the terminator's block
  EXPECT_EQ(r.closes, 1);
}

TEST(StructureReader, AFileCutAtAnyLengthGivesTheWholeDescriptorsBeforeTheCut) {
  std::vector<std::uint8_t> whole = testing::dbf_bytes(testing::character_fields(3));
  // The upper bound is included, so the uncut file is tried too.
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    SCOPED_TRACE(length);
    ConsoleHarness h;
    h.console.clear_screen();
    // Neither the home position nor column 0, so the checks below can tell a message on the next
    // row from one printed after a screen clear.
    h.console.set_cursor(10, 5);
    Read r = read(h, std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<long>(length)));
    EXPECT_EQ(r.closes, 1);
    if (length < 32) {
      // The header cannot be read: the message where the cursor stood, no clear.
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(h.text_at(11, 0, 10), "Read error");
      EXPECT_EQ(h.cursor(), (Position{12, 0}));
      EXPECT_EQ(h.terminal.reads(), 0);
      continue;
    }
    EXPECT_EQ(r.status, -1);
    // A descriptor that is not whole is dropped: 95 bytes give (95 - 32) / 32 = 1 field, 96 bytes
    // give 2. The cap is the number of fields in the table.
    int whole_descriptors = static_cast<int>(std::min<std::size_t>((length - 32) / 32, 3));
    EXPECT_EQ(r.structure.fields.count, whole_descriptors);
  }
}

TEST(StructureReader, ATerminatorAsTheFirstDescriptorByteEndsTheList) {
  ConsoleHarness h;
  std::vector<std::uint8_t> bytes = testing::dbf_bytes(testing::character_fields(2));
  // Byte 64 follows the 32 bytes of the header and the 32 of the first descriptor.
  bytes[64] = 13;  // the second descriptor begins with the terminator
  Read r = read(h, bytes);
  EXPECT_EQ(r.structure.fields.count, 1);
}

TEST(StructureReader, NamesKeepTheirBytesAndShowThemAsCharacters) {
  ConsoleHarness h;
  // The length is passed with the text, so exactly these seven bytes become the name.
  Read r = read(h, testing::dbf_bytes({{std::string("A\nB\x1b[2J", 7), 'C', 5},
                                       {"X", '\x07', 3}}));
  EXPECT_STREQ(r.structure.fields.field(1).name, "A\nB\x1b[2J");
  // The line break and the escape byte take one cell each and do not move the cursor or clear
  // anything; five blanks then pad the name to 12 columns.
  EXPECT_EQ(h.text_at(3, 0, 22), " # 1 => |A\nB\x1b[2J     C");
  EXPECT_EQ(h.text_at(3, 40, 29), " # 2 => |X           \x07      3");
  EXPECT_EQ(r.structure.fields.field(2).type, '\x07');
}

TEST(StructureReader, FiftyFieldsAreListedAndAFiftyFirstStopsWithStatusZero) {
  ConsoleHarness fifty;
  Read r = read(fifty, testing::dbf_bytes(testing::character_fields(50)));
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.structure.fields.count, 50);
  // 3 + (50 - 1) / 2 = 27, a page row beyond the 25 rows of the screen.
  EXPECT_EQ(r.structure.last_row, 27);

  // One key is supplied because the stop for too many fields waits for it before it ends with
  // status 0.
  ConsoleHarness h("k");
  Read stop = read(h, testing::dbf_bytes(testing::character_fields(51)));
  EXPECT_EQ(stop.status, 0);
  EXPECT_EQ(stop.closes, 1);
  EXPECT_EQ(h.row(5), std::string(80, ' '));  // a cleared screen
  EXPECT_EQ(h.text_at(6, 0, 30), "Max number of Fields Exceeded ");
  EXPECT_EQ(h.terminal.reads(), 1);  // one key
}

// Where the listing and the index prompt stand for different field counts,
// in the rows of the page (the screen scrolls beyond 25 rows).
TEST(StructureReader, TheListingAndThePromptStandWhereTheRowsSay) {
  const struct {
    int fields;
    int prompt_row;
    // The prompt row minus 24 once the prompt lies below row 24: 27 gives 3, and 29 gives 5.
    int top;  // the page row shown at the top of the screen
  } cases[] = {{0, 4, 0}, {1, 5, 0}, {3, 6, 0}, {10, 9, 0}, {45, 27, 3}, {50, 29, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    // Enter alone accepts the offered field 01, so choose_index_field returns 1.
    ConsoleHarness h("\r");
    std::vector<DbfField> fields = testing::character_fields(c.fields);
    Read r = read(h, testing::dbf_bytes(fields));
    // The prompt leaves one blank row after the listing. With no fields last_row is 2, the row
    // before the listing would begin, and the prompt row is 4.
    int row = r.structure.last_row + 2;
    EXPECT_EQ(row, c.prompt_row);
    // Without fields there is nothing to choose from, so the prompt is not run.
    if (c.fields > 0) {
      EXPECT_EQ(choose_index_field(h.console, r.structure.fields, row), 1);
    }
    EXPECT_EQ(h.console.screen().top(), c.top);
    std::string prompt = "Select Index Field 1 thru " + std::to_string(c.fields) + " ";
    int prompt_screen_row = c.prompt_row - c.top;
    if (c.fields > 0) {
      EXPECT_EQ(h.text_at(prompt_screen_row, 20, prompt.size() + 4), prompt + "|01|");
    }
    // Every entry on its own row, the last ones in view.
    for (int k = 1; k <= c.fields; ++k) {
      // Fields 1 and 2 share page row 3, fields 3 and 4 row 4. With 50 fields top is 5, so those
      // four give negative screen rows and are skipped as scrolled off.
      int screen_row = 3 + (k - 1) / 2 - c.top;
      if (screen_row < 0) continue;
      std::string entry = " # " + std::to_string(k) + " => |F" + std::to_string(k);
      EXPECT_EQ(h.text_at(screen_row, k % 2 ? 0 : 40, entry.size()), entry) << k;
    }
  }
}

TEST(StructureReader, ReadsADatabaseWrittenByAnIndependentLibrary) {
  std::ifstream in(TALVENOR_SOURCE_DIR "/tests/fixtures/LIBRARY.DBF", std::ios::binary);
  // The extra parentheses around the first argument keep this from being read as the declaration
  // of a function.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A fixture that cannot be opened gives an empty vector, and the test ends here rather than with
  // a puzzling field count.
  ASSERT_FALSE(bytes.empty());
  ConsoleHarness h;
  Read r = read(h, bytes);
  const struct {
    const char* name;
    char type;
    int length;
    int decimals;
  } expected[] = {{"TITLE", 'C', 40, 0},   {"AUTHOR", 'C', 25, 0}, {"PRICE", 'N', 7, 2},
                  {"ACQUIRED", 'D', 8, 0}, {"ONLOAN", 'L', 1, 0},  {"SYNOPSIS", 'M', 10, 0}};
  // An assertion and not an expectation, because the loop below asks for fields 1 to 6.
  ASSERT_EQ(r.structure.fields.count, 6);
  for (int i = 0; i < 6; ++i) {
    const FieldDescriptor& f = r.structure.fields.field(i + 1);
    EXPECT_STREQ(f.name, expected[i].name);
    EXPECT_EQ(f.type, expected[i].type);
    EXPECT_EQ(f.length, expected[i].length);
    EXPECT_EQ(f.decimals, expected[i].decimals);
  }
  EXPECT_EQ(h.text_at(4, 0, 33), " # 3 => |PRICE       N      7   2");
}

// dBASE II and dBASE 7 tables are refused where a header that cannot be read
// is: the message where the cursor stood, no screen clear, no key awaited.
TEST(StructureReader, RefusesTablesWhoseDescriptorsAreLaidOutOtherwise) {
  const struct {
    std::uint8_t version;
    const char* message;
  } cases[] = {{0x02, "CUSTOMER.DBF is a dBASE II table: its fields cannot be read"},
               {0x04, "CUSTOMER.DBF is a dBASE 7 table: its fields cannot be read"},
               {0x8C, "CUSTOMER.DBF is a dBASE 7 table: its fields cannot be read"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.version));
    ConsoleHarness h;
    h.console.clear_screen();
    h.console.set_cursor(10, 5);
    // Apart from the version byte the table is well formed, so the refusal can come from that byte
    // alone.
    Read r = read(h, testing::dbf_bytes(testing::character_fields(3), 0, c.version));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.closes, 1);
    // The cursor stood on this row; the message begins on the next one and leaves it blank.
    EXPECT_EQ(h.row(10), std::string(80, ' '));
    std::string message = c.message;
    // The added blank checks that nothing follows the message.
    EXPECT_EQ(h.text_at(11, 0, message.size() + 1), message + " ");
    EXPECT_EQ(h.cursor(), (Position{12, 0}));
    EXPECT_EQ(h.terminal.reads(), 0);
  }
}

TEST(StructureReader, KeepsTheVersionByteForWhatComesAfter) {
  for (std::uint8_t version : {0x00, 0x03, 0x30, 0x83, 0x8B, 0xF5, 0xFF}) {
    // The cast makes the trace print a number; a std::uint8_t would be written as a character.
    SCOPED_TRACE(static_cast<int>(version));
    ConsoleHarness h;
    Read r = read(h, testing::dbf_bytes(testing::character_fields(2), 0, version));
    ASSERT_EQ(r.status, -1);
    EXPECT_EQ(r.structure.header.version, version);
    EXPECT_EQ(r.structure.fields.count, 2);
    EXPECT_EQ(h.text_at(1, 16, 43), "***  Structure of database CUSTOMER.DBF ***");
  }
}

// The header length in bytes 8 and 9, set to `stated`.
std::vector<std::uint8_t> stating(std::vector<std::uint8_t> bytes, unsigned stated) {
  // The low byte comes first: a length of 392 is stored as 136 and 1. Two bytes hold at most
  // 65535.
  bytes[8] = static_cast<std::uint8_t>(stated & 0xFF);
  bytes[9] = static_cast<std::uint8_t>(stated >> 8);
  return bytes;
}

// The bytes alone, with no console: what parse_structure makes of them.
TEST(ParseStructure, EachLayoutGivesItsFieldsAndItsEnd) {
  std::vector<std::uint8_t> terminator_second = testing::dbf_bytes(testing::character_fields(2));
  terminator_second[64] = 13;
  // Tables whose list of fields lacks its terminator, records behind it.
  const std::vector<std::uint8_t> three = testing::dbf_bytes(testing::character_fields(3), 400);
  std::vector<std::uint8_t> terminator_nul = three;
  // Offset 128 is where the terminator stood. The stated header length is left alone, and it is
  // what ends the list after three fields.
  terminator_nul[32 + 3 * 32] = 0;
  std::vector<std::uint8_t> terminator_left_out = three;
  terminator_left_out.erase(terminator_left_out.begin() + 32 + 3 * 32);
  // With the terminator gone the records begin at offset 128, and the stated length is lowered by
  // one to match.
  terminator_left_out = stating(terminator_left_out, 32 + 3 * 32);
  std::vector<std::uint8_t> versioned = testing::dbf_bytes(testing::character_fields(1));
  versioned[0] = 0xF5;
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    // Set when there are fewer than 32 bytes; the version then keeps its default of 0 whatever the
    // bytes hold.
    bool header_short;
    std::uint8_t version;
    // The smallest of several limits: the terminator, the stated header length, the whole blocks
    // in the file, and 50. A stated length of 63 has no room for one descriptor beside the header
    // (32 + 32 = 64) and is ignored, so the blocks up to the end of the file count: (96 + 1 + 400)
    // / 32 = 15.
    int fields;
    // Tells a table of exactly 50 fields from a larger one, as the count stays at 50 for both.
    // Sixty descriptors with a stated length for 50 do not set it, because the list ends at the
    // stated length.
    bool too_many;
  } cases[] = {
      {"nothing", {}, true, 0, 0, false},
      {"31 bytes", std::vector<std::uint8_t>(31, 3), true, 0, 0, false},
      {"the header alone", std::vector<std::uint8_t>(32, 3), false, 3, 0, false},
      {"the header and a terminator", testing::dbf_bytes({}), false, 3, 0, false},
      {"three fields", testing::dbf_bytes(testing::character_fields(3)), false, 3, 3, false},
      {"13 opening the second descriptor", terminator_second, false, 3, 1, false},
      {"header byte 0 as it stands", versioned, false, 0xF5, 1, false},
      {"no terminator after 50 fields",
       std::vector<std::uint8_t>(32 + 50 * 32, 'A'), false, 'A', 50, false},
      {"50 fields", testing::dbf_bytes(testing::character_fields(50)), false, 3, 50, false},
      {"51 fields", testing::dbf_bytes(testing::character_fields(51)), false, 3, 50, true},
      {"60 fields", testing::dbf_bytes(testing::character_fields(60)), false, 3, 50, true},
      {"a NUL in place of the terminator", terminator_nul, false, 3, 3, false},
      {"the records right after the descriptors", terminator_left_out, false, 3, 3, false},
      {"a header stated one descriptor short", stating(three, 32 + 2 * 32 + 1), false, 3, 2, false},
      {"a stated length too small for a descriptor", stating(terminator_nul, 63), false, 3, 15, false},
      {"51 fields stated", stating(testing::dbf_bytes(testing::character_fields(60)), 32 + 51 * 32 + 1),
       false, 3, 50, true},
      {"50 fields stated", stating(testing::dbf_bytes(testing::character_fields(60)), 32 + 50 * 32 + 1),
       false, 3, 50, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ParsedStructure p = parse_structure(c.bytes);
    EXPECT_EQ(p.header_short, c.header_short);
    EXPECT_EQ(p.header.version, c.version);
    EXPECT_EQ(p.fields.count, c.fields);
    EXPECT_EQ(p.too_many, c.too_many);
  }
}

TEST(ParseStructure, TakesEachDescriptorAsStored) {
  // The third name holds a NUL after its first letter, so it reads as "A". Its length and decimals
  // stay two separate numbers here, although the listing joins them for types without decimals.
  ParsedStructure p = parse_structure(testing::dbf_bytes({{"BALANCE", 'N', 10, 2},
                                                          {"ELEVENBYTES", 'M', 10},
                                                          {std::string("A\0B", 3), 'x', 255, 255}}));
  ASSERT_EQ(p.fields.count, 3);
  const struct {
    const char* name;
    char type;
    int length;
    int decimals;
  } expected[] = {{"BALANCE", 'N', 10, 2}, {"ELEVENBYTES", 'M', 10, 0}, {"A", 'x', 255, 255}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    const FieldDescriptor& f = p.fields.field(i + 1);
    EXPECT_STREQ(f.name, expected[i].name);
    EXPECT_EQ(f.type, expected[i].type);
    EXPECT_EQ(f.length, expected[i].length);
    EXPECT_EQ(f.decimals, expected[i].decimals);
  }
}

TEST(ParseStructure, AFileCutAtAnyLengthKeepsTheWholeDescriptorsBeforeTheCut) {
  std::vector<std::uint8_t> whole = testing::dbf_bytes(testing::character_fields(51));
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    SCOPED_TRACE(length);
    ParsedStructure p =
        parse_structure(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<long>(length)));
    EXPECT_EQ(p.header_short, length < 32);
    // Only whole blocks behind the header count. The test for a short header comes first because
    // length - 32 would wrap round in an unsigned type.
    std::size_t blocks = length < 32 ? 0 : (length - 32) / 32;
    EXPECT_EQ(p.fields.count, static_cast<int>(std::min<std::size_t>(blocks, 50)));
    // The 51st descriptor has to be complete: 1663 bytes give 50 blocks and no overflow, 1664
    // bytes give 51.
    EXPECT_EQ(p.too_many, blocks >= 51);
  }
}

// The descriptors come in two reads when the header states its length, and in
// a third at most when it does not; never beyond the 51st block nor past the
// header's stated end. Whatever the stated length, the bytes read parse as the
// whole file does.
TEST(ReadStructureBytes, TakesTheDescriptorsInAFewReads) {
  const std::vector<std::uint8_t> three = testing::dbf_bytes(testing::character_fields(3), 4096);
  const std::vector<std::uint8_t> fifty = testing::dbf_bytes(testing::character_fields(50), 4096);
  const std::vector<std::uint8_t> sixty = testing::dbf_bytes(testing::character_fields(60), 4096);
  // A table whose header runs on 263 bytes past its terminator.
  std::vector<std::uint8_t> backlink = testing::dbf_bytes(testing::character_fields(3));
  backlink.insert(backlink.end() - 1, 263, 0);
  // The stated length must take in the added bytes: 32 + 96 + 1 + 263 = 392.
  backlink = stating(backlink, 32 + 3 * 32 + 1 + 263);
  // Data behind the header, so that reading too far would show in the byte count.
  backlink.insert(backlink.end(), 4096, ' ');
  // Fifty fields and a backlink: past the blocks of the descriptors.
  std::vector<std::uint8_t> fifty_backlink = testing::dbf_bytes(testing::character_fields(50));
  fifty_backlink.insert(fifty_backlink.end() - 1, 263, 0);
  // This comes to 1896 bytes, past the 32 + 51 * 32 = 1664 that the descriptors can take, so a
  // further read has to fetch the rest.
  fifty_backlink = stating(fifty_backlink, 32 + 50 * 32 + 1 + 263);
  fifty_backlink.insert(fifty_backlink.end(), 4096, ' ');
  const std::vector<std::uint8_t> cut(three.begin(), three.begin() + 32 + 2 * 32 + 5);
  std::vector<std::uint8_t> no_terminator = three;
  no_terminator[32 + 3 * 32] = 0;
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    // A read that merely finds the end of the file counts as well, so 31 bytes already take two.
    int reads;
    // The stated end is rounded up to whole blocks. The header of 392 bytes has 360 after the
    // first 32, which makes 12 blocks or 384 bytes, 416 in all. Where the stated length is of no
    // use or too large, the limit is 51 blocks.
    std::size_t bytes_read;
  } cases[] = {
      {"31 bytes", std::vector<std::uint8_t>(31, 0), 2, 31},
      {"the header alone", std::vector<std::uint8_t>(32, 0), 2, 32},
      {"three fields", three, 2, 32 + 3 * 32 + 32},
      {"fifty fields", fifty, 2, 32 + 50 * 32 + 32},
      {"sixty fields", sixty, 2, 32 + 51 * 32},
      {"a header run on past its terminator", backlink, 2, 32 + 3 * 32 + 288},
      {"fifty fields and a backlink", fifty_backlink, 3, 32 + 50 * 32 + 1 + 263},
      {"stated length 0", stating(three, 0), 3, 32 + 51 * 32},
      {"stated length one descriptor short", stating(three, 32 + 2 * 32 + 1), 2, 32 + 3 * 32},
      {"stated length 65535", stating(three, 65535), 2, 32 + 51 * 32},
      {"no terminator before the stated end", no_terminator, 2, 32 + 3 * 32 + 32},
      {"cut inside the third descriptor", cut, 3, cut.size()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new file for each case, so its counters start at zero.
    MemoryDatabaseFile file(c.bytes);
    std::vector<std::uint8_t> bytes = read_structure_bytes(file);
    EXPECT_EQ(file.reads(), c.reads);
    EXPECT_EQ(file.bytes_read(), c.bytes_read);
    EXPECT_EQ(bytes.size(), c.bytes_read);
    ParsedStructure from_reads = parse_structure(bytes);
    // Parsing the whole file gives the result to match: reading less must not change the fields
    // found.
    ParsedStructure from_whole = parse_structure(c.bytes);
    EXPECT_EQ(from_reads.header_short, from_whole.header_short);
    EXPECT_EQ(from_reads.fields.count, from_whole.fields.count);
    EXPECT_EQ(from_reads.too_many, from_whole.too_many);
    // The header as it states itself, as far as the file has it, where the
    // reads reach its end (not past 51 descriptors, nor to a length of 65535).
    const std::size_t stated = c.bytes.size() >= 10 ? c.bytes[8] | c.bytes[9] << 8 : 0;
    // The smaller of the two counts, since a file may end before its stated header does. With
    // 65535 stated, the 1664 bytes read fall short of both, and the header bytes are not compared.
    if (bytes.size() >= std::min(stated, c.bytes.size())) {
      EXPECT_EQ(from_reads.header.bytes, from_whole.header.bytes);
    }
  }
}

// A file that hands out its bytes a few at a time, then fails.
class TricklingFile : public DatabaseFile {
 public:
  // fail_at is an offset into the bytes: those before it can be read, and a read that starts there
  // fails.
  TricklingFile(std::vector<std::uint8_t> bytes, std::size_t fail_at)
      : bytes_(std::move(bytes)), fail_at_(fail_at) {}
  long read(std::uint8_t* buffer, std::size_t size) override {
    // Checked before the subtraction below, which would otherwise wrap round once the offset had
    // passed fail_at_.
    if (offset_ >= fail_at_) return -1;
    // At most 7 bytes a call, so even the header needs several. With fail_at 31 the calls give 7,
    // 7, 7, 7 and 3 bytes, and the next one returns -1.
    std::size_t n = std::min({size, std::size_t{7}, fail_at_ - offset_, bytes_.size() - offset_});
    std::memcpy(buffer, bytes_.data() + offset_, n);
    offset_ += n;
    return static_cast<long>(n);
  }
  void close() override {}

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t fail_at_;
  std::size_t offset_ = 0;
};

// A failure after the header is treated like the end of the file: the descriptors that came whole
// are kept. A failure at 95 leaves 63 bytes behind the header, one descriptor; at 96 there are
// two.
TEST(ReadStructureBytes, GoesOnAfterShortReadsAndKeepsWhatCameBeforeAFailure) {
  const std::vector<std::uint8_t> three = testing::dbf_bytes(testing::character_fields(3));
  const struct {
    std::size_t fail_at;
    bool header_short;
    int fields;
  } cases[] = {{0, true, 0}, {31, true, 0}, {32, false, 0}, {95, false, 1},
               {96, false, 2}, {three.size(), false, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fail_at);
    TricklingFile file(three, c.fail_at);
    // The bytes go straight from the reader to the parser, so a reader that gave up at the first
    // short read would show here as a short header.
    ParsedStructure p = parse_structure(read_structure_bytes(file));
    EXPECT_EQ(p.header_short, c.header_short);
    EXPECT_EQ(p.fields.count, c.fields);
  }
}

}  // namespace
}  // namespace talvenor
