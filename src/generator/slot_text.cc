/*
 * Replaces the slots of program text with their values and streams the result to a ProgramWriter.
 * SlotFiller goes through the text once, slot_at tells a slot from an ordinary brace, and
 * Slots::find supplies the value from the nearest set that has the name. Text between slots is
 * held back until the next slot is known, because a statement slot may have to drop the line break
 * before it. Errors surface as UnfilledSlot while writing is under way, so the writer may already
 * have received part of the text.
 */
#include "generator/slot_text.h"

namespace talvenor {

namespace {

std::size_t name_hash(std::string_view name) {
  std::size_t hash = name.size();
  // The cast keeps the sum the same whether or not char is signed. For "AB" the steps are 2, 127
  // and 4003, and in a table of 64 places that gives place 35.
  for (char c : name) hash = hash * 31 + static_cast<unsigned char>(c);
  return hash;
}

}  // namespace

const Slot* Slots::find_indexed(std::string_view name) const {
  // An empty index means not built yet; add() clears it, so the next lookup builds it again with
  // the new slot.
  if (index_.empty()) {
    // The size is a power of two, so the mask works as a remainder, and at least twice the number
    // of slots: 40 slots get 128 places. That leaves free places, which is what ends the probing
    // loops.
    std::size_t size = 64;
    while (size < 2 * slots_.size()) size *= 2;
    index_.assign(size, -1);
    for (std::size_t at = 0; at < slots_.size(); ++at) {
      std::size_t probe = name_hash(slots_[at].name()) & (size - 1);
      // The first of two slots of one name is the one found, as in order.
      bool taken = false;
      for (; index_[probe] >= 0; probe = (probe + 1) & (size - 1))
        if (slots_[static_cast<std::size_t>(index_[probe])].name() == slots_[at].name()) taken = true;
      if (!taken) index_[probe] = static_cast<short>(at);
    }
  }
  const std::size_t mask = index_.size() - 1;
  for (std::size_t probe = name_hash(name) & mask; index_[probe] >= 0; probe = (probe + 1) & mask) {
    const Slot& s = slots_[static_cast<std::size_t>(index_[probe])];
    if (same_slot_name(s.name(), name)) return &s;
  }
  return nullptr;
}

const Slot* Slots::find(std::string_view name) const {
  if (slots_.size() >= kIndexedFrom) {
    if (const Slot* s = find_indexed(name)) return s;
  } else {
    for (const Slot& s : slots_)
      if (same_slot_name(s.name(), name)) return &s;
  }
  // A set's own slots come before those worked out on demand, and both before the outer set, so an
  // inner value hides an outer one of the same name.
  if (const Slot* more = find_more(name)) return more;
  return outer_ ? outer_->find(name) : nullptr;
}

namespace {

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_char(char c) { return is_upper(c) || is_digit(c) || c == '_'; }

// A slot at text[at], which is a brace: its name, its width (negative:
// left-justified; 0: none) and its length, or a length of 0 when the brace
// begins no slot.
struct SlotAt {
  std::string_view name;
  int width = 0;
  std::size_t length = 0;
};

SlotAt slot_at(std::string_view text, std::size_t at) {
  SlotAt slot;
  std::size_t i = at + 1;
  if (i >= text.size() || !is_upper(text[i])) return slot;
  while (i < text.size() && is_name_char(text[i])) ++i;
  const std::string_view name = text.substr(at + 1, i - at - 1);
  int width = 0;
  if (i < text.size() && text[i] == ':') {
    ++i;
    const bool left = i < text.size() && text[i] == '-';
    if (left) ++i;
    // A colon needs at least one digit after it, so {NAME:} and {NAME:-} stay plain text.
    if (i >= text.size() || !is_digit(text[i])) return slot;
    while (i < text.size() && is_digit(text[i])) width = width * 10 + (text[i++] - '0');
    if (left) width = -width;
  }
  if (i >= text.size() || text[i] != '}') return slot;
  slot.name = name;
  slot.width = width;
  // The length counts both braces: {LENGTH:-4} gives a width of -4 and a length of 11.
  slot.length = i + 1 - at;
  return slot;
}

// The decimal digits of `number`, with a minus before them when it is below 0.
std::string_view decimal(int number, char (&digits)[16]) {
  char* end = digits + sizeof digits;
  char* p = end;
  // Negating in unsigned arithmetic also works for the lowest int, whose positive value does not
  // fit an int.
  unsigned long magnitude = number < 0 ? 0UL - static_cast<unsigned long>(number)
                                       : static_cast<unsigned long>(number);
  // The body runs at least once, so 0 is written as one digit.
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (number < 0) *--p = '-';
  return std::string_view(p, static_cast<std::size_t>(end - p));
}

void write_blanks(ProgramWriter& out, std::size_t count) {
  static constexpr std::string_view kBlanks = "                                ";
  for (; count > kBlanks.size(); count -= kBlanks.size()) out.write(kBlanks);
  out.write(kBlanks.substr(0, count));
}

}  // namespace

class SlotFiller {
 public:
  static void fill(ProgramWriter& out, std::string_view text, const Slots& slots) {
    std::size_t done = 0;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
      const SlotAt found = slot_at(text, at);
      // A brace that begins no slot is not written here; it stays in the pending text after done.
      if (found.length == 0) continue;
      const Slot* slot = slots.find(found.name);
      if (slot == nullptr)
        throw UnfilledSlot("program text names the slot {" + std::string(found.name) +
                           "}, which has no value: \"" + std::string(text.substr(0, 60)) + "\"");
      if (slot->kind_ == Slot::Kind::kStatement) {
        write_statement(out, text, done, at, *slot, found.width);
      } else {
        if (at != done) out.write(text.substr(done, at - done));
        write(out, *slot, found.width, slots);
      }
      done = at + found.length;
      // The loop searches from at + 1, so this makes it go on right after the slot, and two slots
      // side by side are both found.
      at = done - 1;
    }
    if (done != text.size()) out.write(text.substr(done));
  }

 private:
  // The statement at text[at], which stands after the line break and the
  // indentation that end text[done, at): written at that indentation, or,
  // where there is none, that line break and indentation left out too.
  static void write_statement(ProgramWriter& out, std::string_view text, std::size_t done,
                              std::size_t at, const Slot& slot, int width) {
    // The walk back stops at done, since what stands before it has already been written and cannot
    // be left out.
    std::size_t line = at;
    while (line > done && (text[line - 1] == '\t' || text[line - 1] == ' ')) --line;
    if (width != 0 || line == done || text[line - 1] != '\n')
      throw UnfilledSlot("the statement {" + std::string(slot.name_) +
                         "} stands alone on its line, with no width: \"" +
                         std::string(text.substr(0, 60)) + "\"");
    const std::string_view indent = text.substr(line, at - line);
    std::string_view statement = slot.text();
    // With no statement, the text is written only up to the line break before the indentation:
    // "A\n\t{COMMIT}\nB" becomes "A\nB".
    if (statement.empty()) {
      if (line - 1 != done) out.write(text.substr(done, line - 1 - done));
      return;
    }
    out.write(text.substr(done, at - done));
    for (std::size_t end = statement.find('\n'); end != std::string_view::npos;
         end = statement.find('\n')) {
      out.write(statement.substr(0, end + 1));
      out.write(indent);
      statement.remove_prefix(end + 1);
    }
    out.write(statement);
  }

  static void write(ProgramWriter& out, const Slot& slot, int width, const Slots& slots) {
    switch (slot.kind_) {
      case Slot::Kind::kCallback:
        if (width != 0)
          throw UnfilledSlot("the slot {" + std::string(slot.name_) + "} writes a repeated part: it has no width");
        // The callback is given no writer, so it has to write to the one being filled; the text
        // before the slot is already there, which keeps the order.
        slot.write_();
        return;
      case Slot::Kind::kTextWithSlots:
        if (width != 0)
          throw UnfilledSlot("the slot {" + std::string(slot.name_) + "} holds slots of its own: it has no width");
        // Filling from the same set lets the inner text use the call's slots. Such a text must not
        // lead back to its own slot, or the filling would not end.
        fill(out, slot.text(), slots);
        return;
      case Slot::Kind::kStatement:
      case Slot::Kind::kText:
      case Slot::Kind::kNumber:
        break;
    }
    char digits[16];
    const std::string_view text = slot.kind_ == Slot::Kind::kNumber
                                      ? decimal(slot.number_, digits)
                                      : slot.text();
    const std::size_t places = static_cast<std::size_t>(width < 0 ? -width : width);
    // A value longer than its width is written whole, never cut. For 42, a width of 5 puts three
    // blanks before it and -5 puts them after.
    const std::size_t pad = places > text.size() ? places - text.size() : 0;
    if (width > 0) write_blanks(out, pad);
    if (!text.empty()) out.write(text);
    if (width < 0 && pad != 0) write_blanks(out, pad);
  }
};

void fill_slots(ProgramWriter& out, std::string_view text, const Slots& slots) {
  SlotFiller::fill(out, text, slots);
}

std::string filled_slots(std::string_view text, const Slots& slots) {
  StringSink sink;
  ProgramWriter out(sink);
  fill_slots(out, text, slots);
  return sink.text();
}

}  // namespace talvenor
