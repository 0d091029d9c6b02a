#include "generator/slot_text.h"

#include <gtest/gtest.h>

#include <string>

namespace talvenor {
namespace {

std::string filled(std::string_view text, const Slots& slots) {
  StringSink sink;
  ProgramWriter out(sink);
  fill_slots(out, text, slots);
  return sink.text();
}

// Texts, numbers and widths as printf's %s, %d, %-12s and %2d write them;
// a brace that begins no slot is text.
TEST(SlotText, EachSlotIsReplacedByItsValue) {
  const Slots slots({{"N", "CUSTOMER"},
                     {"VAR", std::string("CUSTOMER_1")},
                     {"ROW", 2},
                     {"COL", 15},
                     {"DEC", -3},
                     {"EMPTY", ""}});
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"", ""},
      {"no slots at all", "no slots at all"},
      {"USE {N}.DBF", "USE CUSTOMER.DBF"},
      {"{N}{N}", "CUSTOMERCUSTOMER"},
      {"@ {ROW:2},{COL:2} GET {VAR}", "@  2,15 GET CUSTOMER_1"},
      {"[{VAR:-12}]", "[CUSTOMER_1  ]"},
      {"[{VAR:4}]", "[CUSTOMER_1]"},
      {"[{ROW:-2}]", "[2 ]"},
      {"[{DEC:4}]", "[  -3]"},
      {"[{EMPTY}]", "[]"},
      {"[{EMPTY:-3}]", "[   ]"},
      // Braces that begin no slot: a code block, lower case, a bad width, no end.
      {"EVAL {|| .T.}", "EVAL {|| .T.}"},
      {"{n} {} {ROW:} {ROW:x} {ROW", "{n} {} {ROW:} {ROW:x} {ROW"},
      {"{ROW:2", "{ROW:2"},
  };
  for (const auto& c : cases) EXPECT_EQ(filled(c.text, slots), c.expected) << c.text;
}

TEST(SlotText, TextsWithSlotsAndCallbacksAreFilledInPlace) {
  const Slots outer({{"N", "SHOP"}});
  StringSink sink;
  ProgramWriter out(sink);
  const Slots slots({Slot::text_with_slots("BLANK", "SPACE({LENGTH:-2})"),
                     {"LENGTH", 5},
                     {"LINES", [&out, &outer] {
                        for (int i = 1; i <= 3; ++i)
                          fill_slots(out, "\n{N}_{I}", Slots({{"I", i}}, &outer));
                      }}},
                    &outer);
  fill_slots(out, "{N}: {BLANK}{LINES}\nend", slots);
  EXPECT_EQ(sink.text(), "SHOP: SPACE(5 )\nSHOP_1\nSHOP_2\nSHOP_3\nend");
}

// A slot with no value is a fault of the generator: it is thrown, never
// written into a program, also from within a text with slots of its own.
TEST(SlotText, ASlotWithNoValueThrows) {
  const Slots slots({{"N", "SHOP"},
                     Slot::text_with_slots("INNER", "x{DTB}y"),
                     {"LINES", [] {}}});
  for (const char* text : {"FILE (\"{N}.{DTB}\")", "{INNER}", "{LINES:2}", "{INNER:-3}", "{X1_}"}) {
    StringSink sink;
    ProgramWriter out(sink);
    EXPECT_THROW(fill_slots(out, text, slots), UnfilledSlot) << text;
  }
  try {
    StringSink sink;
    ProgramWriter out(sink);
    fill_slots(out, "FILE (\"{N}.{DTB}\")", slots);
  } catch (const UnfilledSlot& e) {
    EXPECT_EQ(std::string(e.what()),
              "program text names the slot {DTB}, which has no value: \"FILE (\"{N}.{DTB}\")\"");
  }
}

// A statement stands alone on its line and takes that line's indentation,
// each line of it; where there is none, its line is left out whole. One that
// shares its line with other text, or is given a width, is a fault.
TEST(SlotText, AStatementTakesTheLineItStandsOn) {
  const Slots slots({Slot::statement("COMMIT", "COMMIT"),
                     Slot::statement("SAID", "IF SAID\n\tDO PAUSE\nENDIF"),
                     Slot::statement("NONE", "")});
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"\n\t\tDELETE\n\t\t{COMMIT}\n\tENDIF", "\n\t\tDELETE\n\t\tCOMMIT\n\tENDIF"},
      {"\n\tENDCASE\n\t{SAID}\nRETURN", "\n\tENDCASE\n\tIF SAID\n\t\tDO PAUSE\n\tENDIF\nRETURN"},
      {"\n\t\tDELETE\n\t\t{NONE}\n\tENDIF", "\n\t\tDELETE\n\tENDIF"},
      {"\n  {NONE}", ""},
      {"\n{COMMIT}", "\nCOMMIT"},
  };
  for (const auto& c : cases) EXPECT_EQ(filled(c.text, slots), c.expected) << c.text;
  for (const char* text : {"DELETE{COMMIT}", "{COMMIT}", "\n\tX {NONE}", "\n\t{COMMIT:8}"}) {
    StringSink sink;
    ProgramWriter out(sink);
    EXPECT_THROW(fill_slots(out, text, slots), UnfilledSlot) << text;
  }
}

TEST(SlotText, TheInnerSetHidesTheOuter) {
  const Slots outer({{"N", "OUTER"}, {"P", "OUTE"}});
  const Slots inner({{"N", "INNER"}}, &outer);
  EXPECT_EQ(filled("{N} {P}", inner), "INNER OUTE");
  EXPECT_EQ(filled("{N} {P}", CallSlots({{"P", "CALL"}}, &inner)), "INNER CALL");
}

}  // namespace
}  // namespace talvenor
