#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>
#include <string>
#include <string_view>

#include "generator/program_writer.h"
#include "generator/slot_text.h"
#include "records/program_view.h"

namespace talvenor {

class GeneratorContext;

// The slots of one field, with the program's outside them. Each is worked
// out the first time the text names it, and kept for the rest of that text:
// a set lives for one print, so that the memory of one field's slots serves
// the next.
class FieldSlots : public Slots {
 public:
  FieldSlots(const GeneratorContext& ctx, int field_number);
  FieldSlots(const FieldSlots&) = delete;
  FieldSlots& operator=(const FieldSlots&) = delete;
  ~FieldSlots() override;

 protected:
  const Slot* find_more(std::string_view name) const override;

 private:
  static constexpr std::size_t kCount = 20;  // the field slots there are
  // Room for one slot, made in it only when a text names it: a set is made
  // for each print, and room made ready for all of them would cost more
  // than the few it fills.
  union Room {
    Room() {}
    ~Room() {}
    Slot slot;
  };
  const GeneratorContext* ctx_;
  int i_;
  // Each slot once made, in its place (in the set itself: a print takes no
  // memory from the heap for them); bit `which` of made_ says it is there,
  // of absent_ that the field's type has no text for it.
  mutable Room room_[kCount];
  mutable std::uint32_t made_ = 0;
  mutable std::uint32_t absent_ = 0;
};

// Everything the section writers work from: the table as the program sees
// it, and the output. They only read it.
//
// Every piece of program text is written with print(): a literal block in
// the form it takes in the file, with the program's slots, those of a field
// (field_slots) and those the call gives: each is declared, with where its
// value comes from, in generator/slot_registry.h.
class GeneratorContext {
 public:
  GeneratorContext(const ProgramView& view, ProgramWriter& out);
  GeneratorContext(const GeneratorContext&) = delete;
  GeneratorContext& operator=(const GeneratorContext&) = delete;

  const ProgramView& view;
  const Dialect& dialect;
  ProgramWriter& out;

  void print(std::string_view text) const { fill_slots(out, text, program_slots_); }
  void print(std::string_view text, std::initializer_list<Slot> own) const {
    fill_slots(out, text, CallSlots(own, &program_slots_));
  }
  void print(std::string_view text, const Slots& own) const { fill_slots(out, text, own); }
  // With the call's own slots before those of `outer` (a field's, say).
  void print(std::string_view text, std::initializer_list<Slot> own, const Slots& outer) const {
    fill_slots(out, text, CallSlots(own, &outer));
  }
  // The first write of every section after the first.
  void separator() const { out.separator(); }

  // The slots of field i (the registry's field scope), with the program's
  // outside them.
  FieldSlots field_slots(int i) const { return FieldSlots(*this, i); }
  const Slots& program_slots() const { return program_slots_; }

  int field_count() const { return view.field_count(); }
  const FieldDescriptor& field(int i) const { return view.field(i); }
  const FieldType& type(int i) const { return view.type(i); }
  // The texts of field i's type, as the dialect has them; nullptr: none.
  const char* declaration(int i) const;
  const char* blank(int i) const;
  // Field i takes its blank value from the record past the last.
  bool blanked_from_the_record_past_the_last(int i) const;
  // The slot `name`: a statement of the dialect's on a line of its own
  // where it has one (nullptr: the line is left out), its slots filled from
  // `own` and the program's.
  Slot statement_line(std::string_view name, const char* statement,
                      std::initializer_list<Slot> own = {}) const;

 private:
  friend class FieldSlots;
  // Field slot `which` (its place in the table of field slot names) of field i.
  Slot make_field_slot(int i, int which) const;
  // Field i's type has no text for field slot `which`: naming it is a fault.
  bool lacks_field_slot(int i, int which) const;

  Slots program_slots_;
};

}  // namespace talvenor
