#include "console/key_decoder.h"

namespace talvenor {

namespace {

constexpr std::uint8_t kEsc = 27;

DecodedKey key(std::size_t consumed, int code) {
  DecodedKey k;
  k.consumed = consumed;
  k.count = 1;
  k.codes[0] = static_cast<std::uint8_t>(code);
  return k;
}

DecodedKey extended(std::size_t consumed, int scan_code) {
  DecodedKey k;
  k.consumed = consumed;
  if (scan_code == 0) return k;  // a sequence the program has no key for
  k.count = 2;
  k.codes[0] = 0;
  k.codes[1] = static_cast<std::uint8_t>(scan_code);
  return k;
}

// The scan code of the final letter of a CSI or SS3 sequence.
int letter_key(std::uint8_t final_byte) {
  switch (final_byte) {
    case 'A': return scan::kUp;
    case 'B': return scan::kDown;
    case 'C': return scan::kRight;
    case 'D': return scan::kLeft;
    case 'H': return scan::kHome;
    case 'F': return scan::kEnd;
    case 'P': return scan::kF1;  // F1 to F4 as SS3 P to S
    case 'Q': return scan::kF1 + 1;
    case 'R': return scan::kF1 + 2;
    case 'S': return scan::kF1 + 3;
    default: return 0;
  }
}

// The scan code of ESC [ number ~.
int tilde_key(int number) {
  switch (number) {
    case 1: case 7: return scan::kHome;
    case 2: return scan::kInsert;
    case 3: return scan::kDelete;
    case 4: case 8: return scan::kEnd;
    case 5: return scan::kPageUp;
    case 6: return scan::kPageDown;
    case 11: case 12: case 13: case 14: case 15:
      return scan::kF1 + (number - 11);  // F1 to F5
    case 17: case 18: case 19: case 20: case 21:
      return scan::kF1 + 5 + (number - 17);  // F6 to F10
    default: return 0;
  }
}

// ESC [ parameters intermediates final.
DecodedKey decode_csi(const std::uint8_t* b, std::size_t n, bool more) {
  std::size_t i = 2;
  if (i < n && b[i] == '[') {
    // Linux console F1 to F5: ESC [ [ A to E.
    if (i + 1 >= n) return more ? DecodedKey{} : DecodedKey{n, 0, {0, 0}};
    std::uint8_t f = b[i + 1];
    return extended(i + 2, f >= 'A' && f <= 'E' ? scan::kF1 + (f - 'A') : 0);
  }
  int first_number = -1;
  int number = -1;
  bool plain = true;  // only digits and ';' so far
  while (i < n && b[i] >= 0x30 && b[i] <= 0x3F) {
    if (b[i] >= '0' && b[i] <= '9') {
      number = (number < 0 ? 0 : number) * 10 + (b[i] - '0');
      if (number > 1000) number = 1000;
    } else if (b[i] == ';') {
      if (first_number < 0) first_number = number;
      number = -1;
    } else {
      plain = false;
    }
    ++i;
  }
  while (i < n && b[i] >= 0x20 && b[i] <= 0x2F) {
    plain = false;
    ++i;
  }
  if (i >= n) return more ? DecodedKey{} : DecodedKey{n, 0, {0, 0}};
  std::uint8_t f = b[i];
  if (f < 0x40 || f > 0x7E) return DecodedKey{i, 0, {0, 0}};  // broken off: drop what came
  if (first_number < 0) first_number = number;
  if (!plain) return extended(i + 1, 0);
  if (f == '~') return extended(i + 1, tilde_key(first_number));
  // Letter forms carry an optional "1;modifier" before the letter.
  return extended(i + 1, letter_key(f));
}

// ESC O, optional parameters (older modifier forms such as ESC O 5 C), final.
DecodedKey decode_ss3(const std::uint8_t* b, std::size_t n, bool more) {
  std::size_t i = 2;
  while (i < n && b[i] >= 0x30 && b[i] <= 0x3F) ++i;
  if (i >= n) return more ? DecodedKey{} : DecodedKey{n, 0, {0, 0}};
  if (b[i] < 0x40 || b[i] > 0x7E) return DecodedKey{i, 0, {0, 0}};  // broken off
  return extended(i + 1, letter_key(b[i]));
}

}  // namespace

DecodedKey decode_key(const std::uint8_t* b, std::size_t n, bool more, KeySource source) {
  if (n == 0) return {};
  std::uint8_t c = b[0];
  switch (c) {
    case '\r':
      if (n == 1) return key(1, 13);
      return key(b[1] == '\n' ? 2 : 1, 13);
    case '\n':
      return key(1, 13);
    case 127:
    case 8:
      return key(1, 8);
    case 0:
      if (n == 1) return more ? DecodedKey{} : key(1, 0);
      return DecodedKey{2, 2, {0, b[1]}};
    case kEsc:
      break;
    default:
      return key(1, c);
  }
  if (n == 1) return more ? DecodedKey{} : key(1, kEsc);
  std::uint8_t next = b[1];
  if (next == '[') return decode_csi(b, n, more);
  if (next == 'O') return decode_ss3(b, n, more);
  if (next == kEsc || source == KeySource::Pipe) return key(1, kEsc);
  // Alt and a key: nothing the program knows; swallowed with its byte.
  return DecodedKey{2, 0, {0, 0}};
}

}  // namespace talvenor
