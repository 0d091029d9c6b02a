/*
 * Feeds a fake terminal with pieces of input and read statuses, then checks the key codes that
 * Keyboard makes of them. Where a script is cut into feeds matters, since a key's bytes may be
 * spread over several reads. Most tests collect keys until ProgramStop is thrown; the resize test
 * reads a single key.
 */
#include "console/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/program_stop.h"
#include "fake_terminal.h"

namespace talvenor {
namespace {

using testing::FakeTerminal;

// The loop has no other way out than ProgramStop, and the keys read before it are still returned.
// Either pointer may be null.
std::vector<int> keys_until_end(FakeTerminal& t, int* status = nullptr, std::string* message = nullptr) {
  Keyboard keyboard(t);
  std::vector<int> keys;
  try {
    for (;;) keys.push_back(keyboard.read_key(nullptr));
  } catch (const ProgramStop& stop) {
    if (status) *status = stop.status;
    if (message) *message = stop.message;
  }
  return keys;
}

// The line feed opening the second piece belongs to the earlier CR and gives no key; the later
// lone LF and CR give one Enter each.
TEST(Keyboard, CrLfIsOneEnterEvenAcrossReads) {
  FakeTerminal t;
  t.feed("a\r");
  t.feed("\nb\r\n\n\r");
  EXPECT_EQ(keys_until_end(t), (std::vector<int>{'a', 13, 'b', 13, 13, 13}));
}

TEST(Keyboard, SequencesSplitAcrossReadsAreJoined) {
  FakeTerminal t;
  t.feed("\x1b");
  t.feed("[");
  t.feed("3~x");
  EXPECT_EQ(keys_until_end(t), (std::vector<int>{0, 83, 'x'}));
}

TEST(Keyboard, EscAloneIsDeliveredWhenNothingFollowsWithinTheWait) {
  FakeTerminal t("\x1b");
  t.feed_status(ReadStatus::Timeout);  // the short wait for more
  t.feed("q");
  EXPECT_EQ(keys_until_end(t), (std::vector<int>{27, 'q'}));
}

TEST(Keyboard, TheEndOfTheInputEndsTheRunWithStatusOne) {
  FakeTerminal t("ab");
  int status = -1;
  std::string message;
  EXPECT_EQ(keys_until_end(t, &status, &message), (std::vector<int>{'a', 'b'}));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, "talvenor: the input ended while a key was awaited");
}

TEST(Keyboard, ASignalEndsTheRunWithItsStatus) {
  FakeTerminal t("a");
  t.feed_status(ReadStatus::Stopped, 15);
  t.feed("b");
  int status = -1;
  EXPECT_EQ(keys_until_end(t, &status), (std::vector<int>{'a'}));
  EXPECT_EQ(status, 128 + 15);
}

TEST(Keyboard, AResizeRunsTheRedrawAndTheWaitGoesOn) {
  FakeTerminal t;
  t.feed_status(ReadStatus::Resized);
  t.feed("k");
  Keyboard keyboard(t);
  int redraws = 0;
  EXPECT_EQ(keyboard.read_key([&] { ++redraws; }), 'k');
  EXPECT_EQ(redraws, 1);
}

}  // namespace
}  // namespace talvenor
