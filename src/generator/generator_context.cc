#include "generator/generator_context.h"

#include <array>
#include <new>

#include "generator/form_layout.h"
#include "generator/slot_registry.h"
#include "records/field_names.h"

namespace talvenor {

namespace {

// " FIELDS A, B" naming the fields that the transfers move, when the engine
// holds no value in one of the others; memo fields never travel in a text file.
std::string fields_clause(const ProgramView& view) {
  // An empty clause leaves the transfer command without a list of fields.
  if (!view.transfers_name_fields) return {};
  std::string names;
  for (int i = 1; i <= view.field_count(); ++i) {
    if (!view.transferred(i)) continue;
    // The first name brings the keyword and its leading space, later ones a comma, so a template
    // can put {FIELDS} straight after the word before it.
    names += names.empty() ? " FIELDS " : ", ";
    // One the engine finds by a name it cannot read as a name: as the
    // dialect names it in an expression.
    names += view.by_position(i)
                 ? filled_slots(view.dialect->by_position->named, Slots({{"FIELD", view.field(i).name}}))
                 : std::string(view.field(i).name);
  }
  return names;
}

// A count below zero gives an empty text; passed on to std::string it would become a huge size.
std::string repeated(char c, int times) { return times > 0 ? std::string(times, c) : std::string(); }

// A numeric literal of `whole` zeros and `decimals` decimal zeros, with the
// point where the dialect has it without decimals.
std::string numeric_literal(const Dialect& d, int whole, int decimals) {
  // Three whole places and two decimals give "000.00". With no decimals the result is "000", or
  // "000." in a dialect that keeps the point.
  std::string text = repeated('0', whole);
  if (decimals == 0 && !d.point_without_decimals) return text.empty() ? "0" : text;
  return text + "." + repeated('0', decimals);
}

// As many places as the field has: with decimals the point takes one of them.
std::string numeric_picture(const Dialect& d, const FieldDescriptor& f) {
  // Length 8 with 2 decimals leaves 8 - 2 - 1 = 5 whole places: "99999.99", again 8 characters
  // after the dialect's picture functions.
  const int whole = f.decimals > 0 ? f.length - f.decimals - 1 : f.length;
  const bool point = f.decimals > 0 || d.point_without_decimals;
  return d.numeric_picture_functions + repeated('9', whole) +
         (point ? "." + repeated('9', f.decimals) : "");
}

}  // namespace

GeneratorContext::GeneratorContext(const ProgramView& view_, ProgramWriter& out_)
    : view(view_),
      dialect(*view_.dialect),
      out(out_),
      program_slots_({
          {"P", view_.prefix},
          {"N", view_.names.database},
          {"PRG", view_.names.program_file},
          {"DBF", view_.files.table},
          {"MEMO", view_.files.memo},
          {"INDEX", view_.files.index},
          {"REPORT_FORM", view_.files.report_form},
          {"LABEL_FORM", view_.files.label_form},
          {"TEMPLATE", view_.files.structure_template},
          {"TEMPLATE_USE", view_.files.template_in_use},
          {"MEMO_EXT", view_.files.memo_extension},
          {"TXT", view_.files.text_extension},
          {"LAST", view_.dialect->last_procedure},
          {"FIELDS", fields_clause(view_)},
          Slot::text_with_slots("NUMERIC_VALID", view_.dialect->numeric_valid),
          {"NO_RECORD_TEST", view_.dialect->no_record_test},
          {"CP", view_.code_page_module},
          // Where the table's files are, and how it is shared.
          {"EXISTS", view_.location->exists},
          {"ERASE", view_.location->erase},
          Slot::text_with_slots("CONNECT", view_.location->connect),
          Slot::text_with_slots("SERVER_CHECK", view_.location->server_check),
          {"EXCLUSIVE", view_.sharing->exclusive},
          Slot::text_with_slots("SHARING_SETTINGS", view_.sharing->table_settings),
          {"LOCK_SCHEME", files_for(*view_.dialect, view_.format).lock_scheme},
          Slot::text_with_slots("REOPENED_ORDER", files_for(*view_.dialect, view_.format).reopened_order),
          Slot::text_with_slots("SHARING_VARIABLES", view_.sharing->variables),
          Slot::text_with_slots("OPEN_TABLE", view_.sharing->open_table),
          Slot::text_with_slots("REBUILD_ALONE", view_.sharing->rebuild_alone),
          Slot::text_with_slots("CREATE_BEGIN", view_.sharing->create_begin),
          Slot::text_with_slots("CREATE_END", view_.sharing->create_end),
          Slot::text_with_slots("PACK_TABLE", view_.sharing->pack),
          {"PACK", view_.dialect->pack},
          Slot::text_with_slots("REFRESH", view_.sharing->refresh),
          Slot::text_with_slots("LOCK_OR_RETURN", view_.sharing->lock_or_return),
          Slot::text_with_slots("UNLOCK", view_.sharing->unlock),
          {"UNLOCK_EARLY", view_.sharing->unlock_early},
          Slot::text_with_slots("ADD_RECORD", view_.sharing->add_record),
          Slot::text_with_slots("NEW_RECORD_STORED", view_.dialect->new_record_stored),
          Slot::text_with_slots("IMPORT_LOCK", view_.sharing->import_lock),
          Slot::text_with_slots("IMPORT_UNLOCK", view_.sharing->import_unlock),
      }) {
  // {OK}, {MENU_SEL}, ...: the routines' variables, each as this table's
  // program names it.
  for (const ProgramVariable& variable : view_.variables)
    program_slots_.add({variable.name, variable.written});
  // {COMMIT}, the statement that writes a confirmed change through to the
  // file; {SCREEN_HELD} and {SCREEN_WRITTEN}, those around the drawing of a
  // screen: each on a line of its own where the dialect has it.
  program_slots_.add(statement_line("COMMIT", dialect.commit));
  program_slots_.add(statement_line("SCREEN_HELD", dialect.screen_held));
  program_slots_.add(statement_line("SCREEN_WRITTEN", dialect.screen_written));
  if (view_.netio) {
    program_slots_.add({"NETIO_HOST", view_.netio->host});
    program_slots_.add({"NETIO_PORT", view_.netio->port});
    program_slots_.add({"NETIO", view_.netio->host + ":" + std::to_string(view_.netio->port)});
  }
}

// May be nullptr; field_slot then has no {DECLARATION} for the field.
const char* GeneratorContext::declaration(int i) const { return type(i).declaration; }

// One field that answers true is enough for write_blank_procedure to send _BLNK to the record past
// the last and back.
bool GeneratorContext::blanked_from_the_record_past_the_last(int i) const {
  return type(i).blank_past_the_last;
}

// nullptr for a type without a blank value, whose line _BLNK then leaves out.
const char* GeneratorContext::blank(int i) const { return type(i).blank; }

Slot GeneratorContext::statement_line(std::string_view name, const char* statement,
                                      std::initializer_list<Slot> own) const {
  if (statement == nullptr) return Slot::statement(name, "");
  return Slot::statement(name, filled_slots(statement, CallSlots(own, &program_slots_)));
}

// Keeps pointers to the context and its program slots, so it must not outlive the context.
FieldSlots::FieldSlots(const GeneratorContext& ctx, int field_number)
    : Slots(&ctx.program_slots()), ctx_(&ctx), i_(field_number) {}

FieldSlots::~FieldSlots() {
  for (std::size_t which = 0; which < kCount; ++which)
    if (made_ & (1u << which)) room_[which].slot.~Slot();
}

namespace {

// A field's slots, and their names as program text writes them: those of
// the registry's field scope, in its order.
struct FieldSlotName {
  std::string_view name;
  FieldSlot slot = FieldSlot::kNone;
};
constexpr std::size_t kFieldSlotCount = [] {
  std::size_t count = 0;
  for (const SlotEntry& e : kSlotRegistry)
    if (e.scope == SlotScope::kField) ++count;
  return count;
}();
constexpr std::array<FieldSlotName, kFieldSlotCount> kFieldSlotNames = [] {
  std::array<FieldSlotName, kFieldSlotCount> names{};
  std::size_t at = 0;
  for (const SlotEntry& e : kSlotRegistry)
    if (e.scope == SlotScope::kField) names[at++] = {e.name, e.field};
  return names;
}();

// The places in that table of the names that begin with each letter, -1
// after the last: every lookup of a slot in a field's text asks here first.
constexpr int kMostOfOneLetter = 3;
using FirstLetterPlaces = std::array<std::array<signed char, kMostOfOneLetter + 1>, 26>;
constexpr FirstLetterPlaces kPlacesByFirstLetter = [] {
  FirstLetterPlaces places{};
  for (auto& letter : places)
    for (signed char& place : letter) place = -1;
  for (std::size_t which = 0; which < kFieldSlotCount; ++which) {
    auto& letter = places[static_cast<std::size_t>(kFieldSlotNames[which].name[0] - 'A')];
    std::size_t free = 0;
    while (letter[free] >= 0) ++free;
    // Past the room for one letter: a compile-time error, as a throw here is.
    if (free == kMostOfOneLetter) throw "more field slots begin with one letter than there is room for";
    letter[free] = static_cast<signed char>(which);
  }
  return places;
}();

// The place of `name` in that table, -1 when it names no field slot.
int field_slot_index(std::string_view name) {
  if (name.empty() || name[0] < 'A' || name[0] > 'Z') return -1;
  for (signed char which : kPlacesByFirstLetter[static_cast<std::size_t>(name[0] - 'A')]) {
    if (which < 0) break;
    if (kFieldSlotNames[static_cast<std::size_t>(which)].name == name) return which;
  }
  return -1;
}

// What stores {VALUE} in a field the program names.
constexpr const char* kReplaceByName = "REPLACE {N}->{FIELD} WITH {VALUE}";

}  // namespace

Slot GeneratorContext::make_field_slot(int i, int which) const {
  const FieldDescriptor& f = field(i);
  const std::string_view name = kFieldSlotNames[which].name;
  const Dialect::FieldsByPosition* by_position =
      view.by_position(i) ? dialect.by_position : nullptr;
  const char* text = nullptr;
  switch (kFieldSlotNames[which].slot) {
    case FieldSlot::kNone: break;
    case FieldSlot::kNumber: return Slot(name, i);
    case FieldSlot::kField:
      return by_position ? Slot(name, name_in_quotes(f.name)) : Slot(name, f.name);
    case FieldSlot::kVar: return Slot(name, view.memvar(i));
    case FieldSlot::kLength: return Slot(name, static_cast<int>(f.length));
    case FieldSlot::kDecimals: return Slot(name, static_cast<int>(f.decimals));
    case FieldSlot::kRow: return Slot(name, form_position(i).row);
    case FieldSlot::kCol: return Slot(name, form_position(i).value_col);
    case FieldSlot::kLabelCol: return Slot(name, form_position(i).label_col);
    case FieldSlot::kZeros: return Slot(name, numeric_literal(dialect, f.length - f.decimals, f.decimals));
    case FieldSlot::kZero: return Slot(name, numeric_literal(dialect, 1, f.decimals));
    case FieldSlot::kNumericPicture: return Slot(name, numeric_picture(dialect, f));
    case FieldSlot::kPosition: return Slot(name, view.position(i));
    case FieldSlot::kDeclaration: text = declaration(i); break;
    case FieldSlot::kBlank: text = blank(i); break;
    case FieldSlot::kPicture: text = type(i).picture; break;
    case FieldSlot::kValid: text = type(i).valid != nullptr ? type(i).valid : ""; break;
    case FieldSlot::kRead: text = type(i).read != nullptr ? type(i).read : "{FIELD_REF}"; break;
    case FieldSlot::kWrite: text = type(i).write != nullptr ? type(i).write : "{VAR}"; break;
    case FieldSlot::kFieldRef: text = by_position ? by_position->read : "{N}->{FIELD}"; break;
    case FieldSlot::kStore: text = by_position ? by_position->store : kReplaceByName; break;
  }
  return Slot::text_with_slots(name, text != nullptr ? text : "");
}

bool GeneratorContext::lacks_field_slot(int i, int which) const {
  const FieldSlot slot = kFieldSlotNames[which].slot;
  return (slot == FieldSlot::kDeclaration && declaration(i) == nullptr) ||
         (slot == FieldSlot::kBlank && blank(i) == nullptr) ||
         (slot == FieldSlot::kPicture && type(i).picture == nullptr);
}

const Slot* FieldSlots::find_more(std::string_view name) const {
  static_assert(kFieldSlotCount == kCount, "room for each field slot");
  const int which = field_slot_index(name);
  if (which < 0) return nullptr;
  const std::uint32_t bit = 1u << which;
  if (absent_ & bit) return nullptr;
  Slot* slot = &room_[which].slot;
  if (!(made_ & bit)) {
    if (ctx_->lacks_field_slot(i_, which)) {
      absent_ |= bit;
      return nullptr;
    }
    new (slot) Slot(ctx_->make_field_slot(i_, which));
    made_ |= bit;
  }
  return slot;
}

}  // namespace talvenor
