#pragma once

#include <cstddef>
#include <cstdint>

namespace talvenor {

// Scan codes of the keys without a character code.
namespace scan {
constexpr int kF1 = 59;
constexpr int kHome = 71;
constexpr int kUp = 72;
constexpr int kPageUp = 73;
constexpr int kLeft = 75;
constexpr int kRight = 77;
constexpr int kEnd = 79;
constexpr int kDown = 80;
constexpr int kPageDown = 81;
constexpr int kInsert = 82;
constexpr int kDelete = 83;
}  // namespace scan

// What the first bytes of an input buffer mean as keys.
struct DecodedKey {
  std::size_t consumed = 0;  // 0: the bytes so far may begin a longer sequence
  int count = 0;             // key codes produced: 0 (a swallowed sequence), 1 or 2
  std::uint8_t codes[2] = {0, 0};
};

// Where the bytes come from. A terminal sends Alt with a key as Esc and the
// key, so there that pair is one (swallowed) key; a pipe has no Alt key, and
// an Esc there that begins no sequence is a key of its own.
enum class KeySource { Terminal, Pipe };

// Turns terminal or pipe bytes into PC key codes: Enter (CR, LF, CR LF) is
// 13, Backspace (127 or 8) is 8, Esc alone is 27, the cursor and function keys
// in their xterm, VT and Linux console forms are 0 and a scan code, a 0 byte
// and the byte after it pass through as such a pair, and any other escape
// sequence is swallowed whole. With `more_may_follow`, a buffer that is only
// the start of a sequence yields consumed == 0 so the caller can wait for the
// rest; without it, what is there is decoded as it stands.
DecodedKey decode_key(const std::uint8_t* bytes, std::size_t length, bool more_may_follow,
                      KeySource source);

}  // namespace talvenor
