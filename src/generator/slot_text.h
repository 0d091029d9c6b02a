#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generator/program_writer.h"

namespace talvenor {

// A named value for the slots of program text. In the text a slot is a
// brace, an upper-case name (letters, digits, _) and a closing brace:
// {NAME}; {NAME:-12} and {NAME:2} put the value left- or right-justified in
// at least that many places, as printf's %-12s and %2d do. A slot stands for
// - a text or a number, written as it is;
// - a text with slots of its own (text_with_slots), filled from the same
//   slots where it stands;
// - a callback, which writes a repeated part in place;
// - a statement, which stands alone on its line ("\n\t\t{COMMIT}"): the line
//   takes the statement, each further line of it at the same indentation,
//   and where there is no statement the line is left out whole.
// A brace that does not begin a slot ({|| ...}) is text like any other.
class Slot {
 public:
  // A text given as a character pointer, a view or a named string is not
  // copied, and must outlive the slot (the program's names, the view's
  // fields, the literals of the source); a number or a string made for the
  // slot is kept in it.
  Slot(std::string_view name, std::string_view text) : name_(name), text_(text) {}
  Slot(std::string_view name, const char* text) : name_(name), text_(text) {}
  Slot(std::string_view name, const std::string& text) : name_(name), text_(text) {}
  Slot(std::string_view name, std::string&& text)
      : name_(name), owned_(std::move(text)), owns_text_(true) {}
  Slot(std::string_view name, int number) : name_(name), kind_(Kind::kNumber), number_(number) {}
  Slot(std::string_view name, char) = delete;  // a letter is a text: std::string(1, c)
  Slot(std::string_view name, std::function<void()> write)
      : name_(name), kind_(Kind::kCallback), write_(std::move(write)) {}

  static Slot text_with_slots(std::string_view name, std::string_view text) {
    Slot s(name, text);
    s.kind_ = Kind::kTextWithSlots;
    return s;
  }
  // A statement of a line of its own; empty: the line is left out.
  static Slot statement(std::string_view name, std::string text) {
    Slot s(name, std::move(text));
    s.kind_ = Kind::kStatement;
    return s;
  }

  // The name is a literal of the program's source: it is not copied.
  std::string_view name() const { return name_; }
  std::string_view text() const { return owns_text_ ? std::string_view(owned_) : text_; }

 private:
  friend class SlotFiller;
  enum class Kind { kText, kNumber, kTextWithSlots, kCallback, kStatement };
  std::string_view name_;
  Kind kind_ = Kind::kText;
  int number_ = 0;
  std::string_view text_;
  std::string owned_;
  bool owns_text_ = false;
  std::function<void()> write_;
};

// Two slot names are the same: most names are told apart by their length or
// their first letter, without a call to compare the rest.
inline bool same_slot_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a == b));
}

// The slots that one piece of text is filled from: its own, those a derived
// class works out when they are asked for, then those of an outer set (the
// program's names, say).
class Slots {
 public:
  Slots(std::initializer_list<Slot> slots, const Slots* outer = nullptr)
      : slots_(slots), outer_(outer) {}
  explicit Slots(const Slots* outer) : outer_(outer) {}
  virtual ~Slots() = default;

  void add(Slot slot) {
    slots_.push_back(std::move(slot));
    index_.clear();
  }
  // The slot of that name, here or outside; nullptr when none has it.
  const Slot* find(std::string_view name) const;
  // The names of this set's own slots (not those worked out on demand, nor
  // an outer set's), for the checks that each is declared.
  std::vector<std::string_view> own_names() const {
    std::vector<std::string_view> names;
    for (const Slot& s : slots_) names.push_back(s.name());
    return names;
  }

 protected:
  // A slot worked out on demand; nullptr when this set has none of that name.
  virtual const Slot* find_more(std::string_view) const { return nullptr; }
  // Copied only as the class that derives (never sliced into a plain set).
  Slots(const Slots&) = default;
  Slots& operator=(const Slots&) = default;
  Slots(Slots&&) = default;
  Slots& operator=(Slots&&) = default;

 private:
  // A set of many slots (the program's) is looked up through a small hash
  // table, made at its first lookup: its slots' places, -1 where none is.
  static constexpr std::size_t kIndexedFrom = 16;
  const Slot* find_indexed(std::string_view name) const;

  std::vector<Slot> slots_;
  const Slots* outer_ = nullptr;
  mutable std::vector<short> index_;
};

// The slots of one call, in the caller's braced list, with an outer set:
// made for the length of the call and never kept.
class CallSlots : public Slots {
 public:
  CallSlots(std::initializer_list<Slot> slots, const Slots* outer)
      : Slots(outer), list_(slots) {}

 protected:
  const Slot* find_more(std::string_view name) const override {
    for (const Slot& s : list_)
      if (same_slot_name(s.name(), name)) return &s;
    return nullptr;
  }

 private:
  std::initializer_list<Slot> list_;
};

// Program text names a slot that has no value, or gives a width to a
// callback: a fault of the generator, never text in the program file.
class UnfilledSlot : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Writes `text` with each slot replaced by its value. Throws UnfilledSlot at
// a slot that `slots` does not fill.
void fill_slots(ProgramWriter& out, std::string_view text, const Slots& slots);
// The same, as a string: a piece of text for a slot or a form of its own.
std::string filled_slots(std::string_view text, const Slots& slots);

}  // namespace talvenor
