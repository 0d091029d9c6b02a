#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talvenor {

// The binary files written beside the program (the report and label forms,
// the structure template) are made in a string of their full size: a word
// is two bytes, low byte first, as DOS's programs keep it; a text is put
// over the bytes at its place.
inline void put_word(std::string& bytes, std::size_t at, std::size_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

inline void put_text(std::string& bytes, std::size_t at, std::string_view text) {
  bytes.replace(at, text.size(), text);
}

}  // namespace talvenor
