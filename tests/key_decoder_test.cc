#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvenor {
namespace {

struct Case {
  std::string bytes;
  bool more;
  std::size_t consumed;
  std::vector<int> codes;
};

std::string esc(const std::string& rest) { return "\x1b" + rest; }

TEST(DecodeKey, TurnsBytesIntoPcKeyCodes) {
  const Case cases[] = {
      {"a", true, 1, {'a'}},
      {"\r", true, 1, {13}},
      {"\r\n", true, 2, {13}},
      {"\rx", true, 1, {13}},
      {"\n", true, 1, {13}},
      {"\x7f", true, 1, {8}},
      {"\b", true, 1, {8}},
      {"\t", true, 1, {9}},
      {"\x03", true, 1, {3}},   // Ctrl+C is a key like any other
      {"\x1a", true, 1, {26}},  // Ctrl+Z too
      {"\xe9", true, 1, {0xe9}},
      {std::string("\0M", 2), true, 2, {0, 77}},  // a 0 byte and its scan code
      {std::string("\0\r", 2), true, 2, {0, 13}},
      {std::string("\0", 1), false, 1, {0}},
      {esc(""), false, 1, {27}},  // Esc alone, once nothing follows
      {esc("\x1b"), true, 1, {27}},
      {esc("[A"), true, 3, {0, 72}},
      {esc("[B"), true, 3, {0, 80}},
      {esc("[C"), true, 3, {0, 77}},
      {esc("[D"), true, 3, {0, 75}},
      {esc("OC"), true, 3, {0, 77}},
      {esc("OD"), true, 3, {0, 75}},
      {esc("[H"), true, 3, {0, 71}},
      {esc("OH"), true, 3, {0, 71}},
      {esc("[1~"), true, 4, {0, 71}},
      {esc("[7~"), true, 4, {0, 71}},
      {esc("[F"), true, 3, {0, 79}},
      {esc("OF"), true, 3, {0, 79}},
      {esc("[4~"), true, 4, {0, 79}},
      {esc("[8~"), true, 4, {0, 79}},
      {esc("[2~"), true, 4, {0, 82}},
      {esc("[3~"), true, 4, {0, 83}},
      {esc("[5~"), true, 4, {0, 73}},
      {esc("[6~"), true, 4, {0, 81}},
      {esc("OP"), true, 3, {0, 59}},
      {esc("OS"), true, 3, {0, 62}},
      {esc("[11~"), true, 5, {0, 59}},
      {esc("[15~"), true, 5, {0, 63}},
      {esc("[17~"), true, 5, {0, 64}},
      {esc("[21~"), true, 5, {0, 68}},
      {esc("[[A"), true, 4, {0, 59}},  // Linux console F1
      {esc("[[E"), true, 4, {0, 63}},
      {esc("[1;5C"), true, 6, {0, 77}},  // Ctrl+Right is still Right
      {esc("[3;2~"), true, 6, {0, 83}},
      {esc("[Cx"), true, 3, {0, 77}},  // only the sequence is taken
      // Sequences the program has no key for are swallowed whole.
      {esc("[E"), true, 3, {}},
      {esc("[99~"), true, 5, {}},
      {esc("[?1;2c"), true, 7, {}},
      {esc("[200~"), true, 6, {}},
      {esc("OZ"), true, 3, {}},
      {esc("O5C"), true, 4, {0, 77}},   // an older modifier form
      {esc("O1;5P"), true, 6, {0, 59}},
      {esc("O5"), true, 0, {}},
      {esc("O5\r"), true, 3, {}},       // broken off before the CR
      {esc("x"), true, 2, {}},
      {esc("[12"), false, 4, {}},  // cut off at the end of the input
      // The start of a sequence waits for the rest while more may come.
      {esc(""), true, 0, {}},
      {esc("["), true, 0, {}},
      {esc("[1"), true, 0, {}},
      {esc("[1;"), true, 0, {}},
      {esc("O"), true, 0, {}},
      {esc("[["), true, 0, {}},
      {std::string("\0", 1), true, 0, {}},
      {"", true, 0, {}},
  };
  for (const Case& c : cases) {
    DecodedKey k = decode_key(reinterpret_cast<const std::uint8_t*>(c.bytes.data()),
                              c.bytes.size(), c.more, KeySource::Terminal);
    std::vector<int> codes(k.codes, k.codes + k.count);
    std::string shown;
    for (unsigned char b : c.bytes) shown += (b < 32 || b > 126) ? "\\x" + std::to_string(b) : std::string(1, static_cast<char>(b));
    EXPECT_EQ(k.consumed, c.consumed) << shown;
    EXPECT_EQ(codes, c.codes) << shown;
  }
}

// A pipe has no Alt key: an Esc that begins no sequence is a key, and so is
// the byte after it. Sequences are decoded as from a terminal.
TEST(DecodeKey, FromAPipeEscBeforeAnOrdinaryByteIsAKeyOfItsOwn) {
  const Case cases[] = {
      {esc("x"), true, 1, {27}},
      {esc("0"), true, 1, {27}},
      {esc("\r"), true, 1, {27}},
      {esc("[C"), true, 3, {0, 77}},
      {esc("OH"), true, 3, {0, 71}},
      {esc(""), false, 1, {27}},
  };
  for (const Case& c : cases) {
    DecodedKey k = decode_key(reinterpret_cast<const std::uint8_t*>(c.bytes.data()),
                              c.bytes.size(), c.more, KeySource::Pipe);
    std::vector<int> codes(k.codes, k.codes + k.count);
    EXPECT_EQ(k.consumed, c.consumed) << c.bytes.substr(1);
    EXPECT_EQ(codes, c.codes) << c.bytes.substr(1);
  }
}

}  // namespace
}  // namespace talvenor
