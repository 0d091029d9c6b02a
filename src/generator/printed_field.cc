#include "generator/printed_field.h"

#include <algorithm>

#include "generator/slot_text.h"

namespace talvenor {

namespace {

// The program sets the century on: dates take ten places, date and time
// (as its type's row prints it: MM/DD/YYYY HH:MM:SS.FFF) 23.
constexpr int kDateWidth = 10;
constexpr int kDateTimeWidth = 23;
constexpr int kLogicalWidth = 3;  // .T. as dBASE shows it
constexpr int kDoubleWidth = 20;  // as Harbour's STR() shows a double

// The digits of the largest integer of `bytes` bytes.
int integer_digits(int bytes) {
  switch (bytes) {
    case 1: return 3;
    case 2: return 5;
    case 3: return 7;
    case 4: return 10;
    default: return 19;
  }
}

std::string number_text(const std::string& name, int width, int decimals) {
  std::string places = std::to_string(width);
  if (decimals > 0) places += ", " + std::to_string(decimals);
  return "LTRIM(STR(" + name + ", " + places + "))";
}

// The field's value where the table is selected: its name, or, for one the
// engine reaches by its place, what reads it there.
std::string field_value(const ProgramView& view, int i) {
  if (!view.by_position(i)) return view.field(i).name;
  return filled_slots(view.dialect->by_position->value, Slots({{"POSITION", view.position(i)}}));
}

}  // namespace

std::optional<PrintedField> printed_field(const ProgramView& view, int i) {
  // A form prints what the engine knows, as its type's row says.
  const FieldDescriptor& f = view.field(i);
  const FieldType& type = view.type(i);
  if (type.print == FieldPrint::kNone || !engine_knows_type(*view.dialect, f.type))
    return {};

  const std::string name = field_value(view, i);
  PrintedField p;
  p.value = name;
  p.totalled = type.totalled;
  switch (type.print) {
    case FieldPrint::kNone:
      return {};
    case FieldPrint::kCharacter:
      // Clipper's engines read the decimal count as the length's high byte.
      p.width = f.length + 256 * f.decimals;
      p.character = true;
      p.text = name;
      return p;
    case FieldPrint::kDate:
      p.width = kDateWidth;
      p.text = "DTOC(" + name + ")";
      return p;
    case FieldPrint::kLogical:
      p.width = kLogicalWidth;
      p.text = "IIF(" + name + ", \".T.\", \".F.\")";
      return p;
    case FieldPrint::kDateTime:
      p.value = type.printed != nullptr ? filled_slots(type.printed, Slots({{"VALUE", name}})) : name;
      p.width = kDateTimeWidth;
      p.text = p.value;
      return p;
    case FieldPrint::kNumber:
      p.width = f.length;
      break;
    case FieldPrint::kInteger:
      p.width = integer_digits(f.length) + 1 + (f.decimals > 0 ? 1 : 0);  // the sign, the point
      break;
    case FieldPrint::kDouble:
      p.width = kDoubleWidth;
      break;
  }
  // A number's places hold at least a digit, the point and its decimals.
  p.decimals = f.decimals;
  if (p.decimals > 0) p.width = std::max(p.width, p.decimals + 2);
  p.text = number_text(name, p.width, p.decimals);
  return p;
}

}  // namespace talvenor
