#include "driver/index_prompt.h"

#include <gtest/gtest.h>

#include "console/program_stop.h"
#include "console_fixture.h"
#include "generator_fixture.h"

namespace talvenor {
namespace {

using testing::ConsoleHarness;

TEST(IndexPrompt, AnswersAreReadAsLeadingBlanksSignAndDigits) {
  const struct {
    const char* answer;
    int number;
  } cases[] = {{"01", 1}, {"31", 31}, {"03", 3}, {" 5", 5}, {"+7", 7}, {"-1", -1},
               {"1X", 1}, {"X1", 0}, {"  ", 0}, {"0 ", 0}, {"", 0},  {"99", 99}};
  for (const auto& c : cases) EXPECT_EQ(parse_index_answer(c.answer), c.number) << c.answer;
}

// Fields: 1 C, 2 D, 3 N, 4 L, 5 M, 6 an unknown letter.
const FieldTable kFields = testing::make_fields(
    {{"NAME", 'C', 10, 0}, {"SINCE", 'D', 8, 0}, {"AMOUNT", 'N', 8, 2},
     {"ACTIVE", 'L', 1, 0}, {"NOTES", 'M', 10, 0}, {"OTHER", 'T', 4, 0}});

TEST(IndexPrompt, RefusedAnswersAskAgainAtTheSamePlace) {
  const struct {
    const char* keys;
    int chosen;
  } cases[] = {
      {"\r", 1},
      {"03", 3},
      {"3\r03", 3},                                 // 31 is refused, then 03 taken
      {"00" "7\r" "-3" "02" "04" "05" "X\r" "1X", 1},  // 0, above n, negative, D, L, M, a letter
      {"06", 6},                         // an unknown letter can be the key
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ConsoleHarness h(c.keys);
    h.console.clear_screen();
    EXPECT_EQ(choose_index_field(h.console, kFields, 7), c.chosen);
    // Still one prompt, at row 7 from column 20, with the answer field after it.
    EXPECT_EQ(h.text_at(7, 0, 20), std::string(20, ' '));
    EXPECT_EQ(h.text_at(7, 20, 27), "Select Index Field 1 thru 6");
    EXPECT_EQ(h.row(8), std::string(80, ' '));
  }
}

TEST(IndexPrompt, TheAnswerFieldStartsAt01EveryTime) {
  ConsoleHarness h("9\r");  // 91: refused
  h.console.clear_screen();
  try {
    choose_index_field(h.console, kFields, 4);
  } catch (const ProgramStop&) {
    // the input ended at the second asking
  }
  EXPECT_EQ(h.text_at(4, 48, 4), "|01|");
}

TEST(IndexPrompt, WithoutAFieldThatCanBeTheKeyItSaysSoAndEndsWithStatusOne) {
  const FieldTable none_eligible =
      testing::make_fields({{"SINCE", 'D', 8, 0}, {"ACTIVE", 'L', 1, 0}, {"NOTES", 'M', 10, 0}});
  const FieldTable no_fields;
  const struct {
    const FieldTable* fields;
    const char* prompt;
  } cases[] = {{&none_eligible, "Select Index Field 1 thru 3 "},
               {&no_fields, "Select Index Field 1 thru 0 "}};
  for (const auto& c : cases) {
    ConsoleHarness h("01\r");
    h.console.clear_screen();
    int status = -1;
    try {
      choose_index_field(h.console, *c.fields, 4);
    } catch (const ProgramStop& stop) {
      status = stop.status;
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(h.text_at(4, 20, 30), std::string(c.prompt) + "  ");
    EXPECT_EQ(h.text_at(5, 20, 53), "No field can be the index key: no program can be made");
    EXPECT_EQ(h.terminal.reads(), 0);
  }
}

// The prompt and --index ask the program's dialect: Harbour's program reads
// no varbinary (Q) or blob (W) field, so neither can be its key.
TEST(IndexPrompt, TheKeyIsOneTheProgramsDialectCanIndex) {
  const FieldTable fields = testing::make_fields(
      {{"NAME", 'C', 10, 0}, {"BLOB", 'Q', 10, 0}, {"DATA", 'W', 4, 0}});
  std::string message;
  int status = -1;
  try {
    index_field_named(fields, "2", kHarbourDialect);
  } catch (const ProgramStop& stop) {
    status = stop.status;
    message = stop.message;
  }
  EXPECT_EQ(status, 2);
  EXPECT_EQ(message, "talvenor: --index 2: BLOB is a varbinary field, which cannot be the key; "
                     "the key can be 1 NAME");
  ConsoleHarness h("020301");  // BLOB and DATA refused, then NAME taken
  h.console.clear_screen();
  EXPECT_EQ(choose_index_field(h.console, fields, 4, kHarbourDialect), 1);
}

}  // namespace
}  // namespace talvenor
