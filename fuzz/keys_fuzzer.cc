// Arbitrary bytes as typed keys: the key decoder on its own, the keyboard fed
// in one read and a byte a read, and the line editor on fields of several
// widths at several places on the screen, until the input ends.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/display.h"
#include "console/key_decoder.h"
#include "console/line_editor.h"
#include "console/program_stop.h"
#include "console/screen.h"
#include "fake_terminal.h"

namespace {

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "keys_fuzzer: invariant broken: %s\n", what);
  std::abort();
}

// Without more to come, every call must take at least one byte, or the
// keyboard would spin on the same bytes.
void decode_all(const std::uint8_t* data, std::size_t size) {
  for (talvenor::KeySource source : {talvenor::KeySource::Terminal, talvenor::KeySource::Pipe}) {
    std::size_t at = 0;
    while (at < size) {
      talvenor::DecodedKey k = talvenor::decode_key(data + at, size - at, false, source);
      check(k.consumed >= 1, "decode_key takes at least one byte");
      check(k.consumed <= size - at, "decode_key takes no more than there is");
      check(k.count >= 0 && k.count <= 2, "decode_key gives 0 to 2 codes");
      at += k.consumed;
    }
  }
}

talvenor::testing::FakeTerminal terminal_for(const std::uint8_t* data, std::size_t size,
                                             bool byte_a_read) {
  talvenor::testing::FakeTerminal terminal;
  if (byte_a_read) {
    for (std::size_t i = 0; i < size; ++i) terminal.feed(std::string(1, static_cast<char>(data[i])));
  } else {
    terminal.feed(std::string(reinterpret_cast<const char*>(data), size));
  }
  return terminal;
}

// Every key code until the input ends.
std::vector<int> all_keys(talvenor::testing::FakeTerminal terminal) {
  talvenor::NullDisplay display;
  talvenor::Console console(terminal, display);
  std::vector<int> keys;
  try {
    for (;;) keys.push_back(console.read_key());
  } catch (const talvenor::ProgramStop&) {
  }
  return keys;
}

struct FieldCase {
  const char* start;
  int row;
  int col;
};

// Widths 0, 1, 2 and 8, also where the frame runs past the right edge or
// the bottom row and the screen has to wrap or scroll.
constexpr FieldCase kFields[] = {
    {"", 0, 0},          {"0", 3, 10},        {"01", 5, 40},     {"        ", 10, 30},
    {"01", 24, 77},      {"        ", 24, 75}, {"0", 0, 79},      {"        ", 30, 0},
};

void edit_fields(talvenor::testing::FakeTerminal terminal) {
  talvenor::NullDisplay display;
  talvenor::Console console(terminal, display);
  console.clear_screen();
  try {
    // Each field but the empty one reads a key, so the input runs out.
    for (std::size_t n = 0;; ++n) {
      const FieldCase& f = kFields[n % (sizeof kFields / sizeof kFields[0])];
      const std::string start = f.start;
      std::string text = start;
      console.set_cursor(f.row, f.col);
      talvenor::edit_field(console, text);
      check(text.size() == start.size(), "the edited text keeps its width");
      for (char ch : text)
        check(ch >= 32 && ch <= 126, "only printable characters get into a field");
      const talvenor::Screen& screen = console.screen();
      check(screen.cursor_screen_row() >= 0 && screen.cursor_screen_row() < talvenor::kScreenRows,
            "the cursor row stays on the screen");
      check(screen.cursor().col >= 0 && screen.cursor().col < talvenor::kScreenCols,
            "the cursor column stays on the screen");
    }
  } catch (const talvenor::ProgramStop& stop) {
    check(stop.status == 1, "the input's end stops the run with status 1");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  decode_all(data, size);
  // Scripted input is all there at once, so how it is cut into reads must not
  // change the keys.
  check(all_keys(terminal_for(data, size, false)) == all_keys(terminal_for(data, size, true)),
        "the keys do not depend on how the bytes arrive");
  edit_fields(terminal_for(data, size, false));
  return 0;
}
