#pragma once

#include <string>

#include "console/console.h"

namespace talvenor {

// Takes the editor's working copy of `size` bytes; nullptr when storage is
// short. Tests hand in one that fails.
using WorkingCopyAllocator = char* (*)(std::size_t size);

// Edits `text` in place as a fixed-width field drawn between two bars at the
// cursor: overtype by default, Ins toggles inserting, Del closes up, Home,
// End, Left and Right move, Enter keeps the field, Esc brings back the
// starting value, and typing the last character or Right on it ends the
// editing as Enter does. The width is text.size() and never changes.
void edit_field(Console& console, std::string& text,
                WorkingCopyAllocator allocate = nullptr);

}  // namespace talvenor
