#include "generator/address_lines.h"

#include "generator/printed_field.h"
#include "generator/slot_text.h"
#include "records/ascii_case.h"

namespace talvenor {

namespace {

// The parts of an address and the names tables give their fields.
enum class Part { kName, kFirstName, kLastName, kCompany, kStreet, kStreet2, kCity, kState,
                  kPostCode, kPlz };

struct PartNames {
  Part part;
  const char* names[9];  // ends at the first nullptr
};

constexpr PartNames kPartNames[] = {
    {Part::kName, {"NAME", "FULLNAME", "FULL_NAME", "NAME1"}},
    {Part::kFirstName, {"FIRSTNAME", "FIRST_NAME", "FIRST", "FNAME", "VORNAME"}},
    {Part::kLastName, {"LASTNAME", "LAST_NAME", "LAST", "LNAME", "SURNAME", "NACHNAME"}},
    {Part::kCompany, {"COMPANY", "FIRM", "FIRMA"}},
    {Part::kStreet, {"STREET", "ADDRESS", "ADDRESS1", "ADDR", "ADDR1", "STRASSE", "ADRESSE",
                     "ANSCHRIFT"}},
    {Part::kStreet2, {"ADDRESS2", "ADDR2", "STREET2"}},
    {Part::kCity, {"CITY", "TOWN", "ORT", "WOHNORT", "STADT"}},
    {Part::kState, {"STATE", "PROVINCE", "PROV", "BUNDESLAND"}},
    {Part::kPostCode, {"ZIP", "ZIPCODE", "ZIP_CODE", "POSTCODE", "POSTALCODE", "POSTAL"}},
    {Part::kPlz, {"PLZ"}},
};

// A part's value as a label prints it.
struct Found {
  std::string text;   // the value as a character expression
  bool character = false;
};

// The field of the first of `names` the table has: only text serves, but
// a postal code may be a number, whose leading zeros it keeps where the
// dialect can write them.
std::optional<Found> find_part(const ProgramView& view, const PartNames& part) {
  const bool any_type = part.part == Part::kPostCode || part.part == Part::kPlz;
  for (const char* name : part.names) {
    if (name == nullptr) break;
    for (int i = 1; i <= view.field_count(); ++i) {
      if (!same_ignoring_case(view.field(i).name, name)) continue;
      const std::optional<PrintedField> printed = printed_field(view, i);
      if (!printed || !(printed->character || any_type)) continue;
      const char* zeros = view.dialect->zero_padded_number;
      if (!printed->character && printed->decimals == 0 && zeros != nullptr)
        return Found{filled_slots(zeros, Slots({{"VALUE", printed->value},
                                                {"LENGTH", static_cast<int>(view.field(i).length)}})),
                     false};
      return Found{printed->text, printed->character};
    }
  }
  return {};
}

// The values side by side, a blank between, trailing blanks trimmed off all
// but the last (a label line is cut at the label's width anyway).
std::string side_by_side(const std::vector<Found>& parts) {
  std::string line;
  for (std::size_t n = 0; n < parts.size(); ++n) {
    const bool last = n + 1 == parts.size();
    if (n > 0) line += " + \" \" + ";
    line += parts[n].character && !last ? "TRIM(" + parts[n].text + ")" : parts[n].text;
  }
  return line;
}

}  // namespace

std::optional<std::vector<std::string>> address_lines(const ProgramView& view,
                                                      std::size_t longest, std::size_t most_lines) {
  std::optional<Found> found[std::size(kPartNames)];
  for (const PartNames& part : kPartNames)
    found[static_cast<std::size_t>(part.part)] = find_part(view, part);
  const auto has = [&](Part part) { return found[static_cast<std::size_t>(part)].has_value(); };
  const auto get = [&](Part part) { return *found[static_cast<std::size_t>(part)]; };
  if (!has(Part::kStreet) || !(has(Part::kCity) || has(Part::kPostCode) || has(Part::kPlz)))
    return {};

  std::vector<std::vector<Found>> lines;
  // A first name goes before the last, or before the name where that is all
  // the table has beside it (VORNAME and NAME).
  const bool last_name = has(Part::kLastName) || has(Part::kName);
  const Part surname = has(Part::kLastName) ? Part::kLastName : Part::kName;
  if (has(Part::kFirstName) && last_name)
    lines.push_back({get(Part::kFirstName), get(surname)});
  else if (has(Part::kFirstName))
    lines.push_back({get(Part::kFirstName)});
  else if (last_name)
    lines.push_back({get(surname)});
  for (Part part : {Part::kCompany, Part::kStreet, Part::kStreet2})
    if (has(part)) lines.push_back({get(part)});

  std::vector<Found> town;
  const auto add = [&](Part part) {
    if (has(part)) town.push_back(get(part));
  };
  if (has(Part::kPlz)) {
    add(Part::kPlz);
    add(Part::kCity);
    add(Part::kState);
  } else {
    add(Part::kCity);
    add(Part::kState);
    add(Part::kPostCode);
  }
  lines.push_back(town);

  // A line whose expression is too long stands as one line a part.
  std::vector<std::string> texts;
  for (const std::vector<Found>& line : lines) {
    std::string text = side_by_side(line);
    if (text.size() <= longest) {
      texts.push_back(std::move(text));
      continue;
    }
    for (const Found& part : line) {
      texts.push_back(part.text);
      if (part.text.size() > longest) return {};
    }
  }
  if (texts.size() > most_lines) return {};
  return texts;
}

}  // namespace talvenor
