/*
 * Edits a fixed-width text in place on the screen, between two bars. Keys change a working copy
 * and the screen together, and the caller's text is written only at the end, so a ProgramStop
 * while a key is awaited leaves it as it was. Editing ends on Enter, on Esc, or when the position
 * reaches the width; an empty text reads no key.
 */
#include "console/line_editor.h"

#include <cstring>
#include <memory>
#include <new>

#include "console/key_decoder.h"

namespace talvenor {

namespace {

constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr const char* kNoStorage = "Malloc Error <dummy> | Insufficent Memory ... ";

char* allocate_from_heap(std::size_t size) { return new (std::nothrow) char[size]; }

// Releases with delete[], so an allocator passed in must return memory from new[].
struct ReleaseCopy {
  void operator()(char* p) const { delete[] p; }
};

}  // namespace

void edit_field(Console& console, std::string& text, WorkingCopyAllocator allocate) {
  const int width = static_cast<int>(text.size());
  int r = 0, c = 0;
  console.get_cursor(r, c);

  std::unique_ptr<char[], ReleaseCopy> copy(
      (allocate ? allocate : allocate_from_heap)(text.size() + 1));
  if (!copy) console.fatal_stop(kNoStorage);
  char* field = copy.get();
  std::memcpy(field, text.data(), text.size());
  field[width] = '\0';

  console.set_cursor(r, c);
  console.print("|%s|", field);
  int p = 0;
  bool insert = false;
  console.set_cursor(r, c + 1);

  while (p < width) {
    int k = console.read_key();
    if (k == kEnter) break;
    if (k == kEsc) {
      // Restoring the copy makes the final write-back put the original text back.
      std::memcpy(field, text.data(), text.size());
      console.set_cursor(r, c + 1);
      console.print("%s", text.c_str());
      break;
    }
    if (k >= 32 && k <= 126) {
      if (insert) {
        // Shifts the tail right and drops the last character: X typed at position 1 of ABCD gives
        // AXBC.
        std::memmove(field + p + 1, field + p, static_cast<std::size_t>(width - 1 - p));
        console.set_cursor(r, c + 1);
        console.print("%s|", field);
      }
      field[p] = static_cast<char>(k);
      console.set_cursor(r, c + 1 + p);
      console.write_char(static_cast<char>(k));
      ++p;
      continue;
    }
    if (k != 0) continue;  // other control codes and bytes above 126 do nothing

    // A 0 announces a key without a character code; its scan code is the next read.
    switch (console.read_key()) {
      case scan::kHome:
        p = 0;
        break;
      case scan::kLeft:
        if (p > 0) --p;
        break;
      case scan::kRight:
        if (p < width) ++p;
        break;
      case scan::kEnd:
        p = width - 1;
        break;
      case scan::kInsert:
        insert = !insert;
        break;
      case scan::kDelete:
        // Deleting at position 1 of ABCD gives ACD and a space, so the width holds.
        std::memmove(field + p, field + p + 1, static_cast<std::size_t>(width - 1 - p));
        field[width - 1] = ' ';
        console.set_cursor(r, c + 1);
        console.print("%s|", field);
        console.set_cursor(r, c + 1 + p);
        break;
      default:
        break;
    }
    console.set_cursor(r, c + 1 + p);
  }

  std::memcpy(text.data(), field, text.size());
}

}  // namespace talvenor
