#include "generator/label_form.h"

#include <cstddef>
#include <vector>

#include "generator/address_lines.h"
#include "generator/form_bytes.h"
#include "generator/printed_field.h"

namespace talvenor {

namespace {

// The layout: the byte 2 first and last, a remark, six words
// little-endian, then the contents of each line.
constexpr std::size_t kFormSize = 1034;
constexpr char kSignature = 2;
constexpr std::size_t kRemarkAt = 1;
constexpr std::size_t kTextSize = 60;  // of the remark and of each line
constexpr std::size_t kSizesAt = 61;
constexpr std::size_t kLinesAt = 73;
constexpr std::size_t kMaxLines = 16;
static_assert(kLinesAt + kTextSize * kMaxLines + 1 == kFormSize, "the last byte after the lines");

// dBASE's default label, 3 1/2 by 15/16 inches: 35 places at 10 to the
// inch by 5 lines at 6 to the inch, and with the line between, one label an
// inch down the sheet.
constexpr unsigned kHeight = 5;
constexpr unsigned kWidth = 35;
constexpr unsigned kLeftMargin = 0;
constexpr unsigned kLinesBetween = 1;
constexpr unsigned kSpacesBetween = 0;
constexpr unsigned kAcross = 1;

// The contents of the lines: an address where the table has one; else the
// character fields after the key; where there are none, a key of text and
// then the other fields as text, or those fields alone, or the key alone
// where nothing else is printed.
std::vector<std::string> label_lines(const ProgramView& view) {
  if (std::optional<std::vector<std::string>> address = address_lines(view, kTextSize, kHeight))
    return *address;
  std::vector<std::string> characters, others;
  std::optional<PrintedField> key;
  for (int i = 1; i <= view.field_count(); ++i) {
    std::optional<PrintedField> printed = printed_field(view, i);
    if (!printed || printed->text.size() > kTextSize) continue;
    if (i == view.index_field) {
      key = printed;
      continue;
    }
    std::vector<std::string>& lines = printed->character ? characters : others;
    if (lines.size() < kHeight) lines.push_back(printed->text);
  }
  if (!characters.empty()) return characters;
  std::vector<std::string> lines;
  if (key && (key->character || others.empty())) lines.push_back(key->text);
  for (const std::string& line : others)
    if (lines.size() < kHeight) lines.push_back(line);
  return lines;
}

}  // namespace

std::string label_form(const ProgramView& view) {
  std::string form(kFormSize, ' ');
  form.front() = kSignature;
  form.back() = kSignature;
  put_text(form, kRemarkAt, view.names.database.substr(0, kTextSize));

  std::size_t at = kSizesAt;
  for (unsigned word : {kHeight, kWidth, kLeftMargin, kLinesBetween, kSpacesBetween, kAcross}) {
    put_word(form, at, word);
    at += 2;
  }

  const std::vector<std::string> lines = label_lines(view);
  for (std::size_t n = 0; n < lines.size(); ++n) put_text(form, kLinesAt + kTextSize * n, lines[n]);
  return form;
}

}  // namespace talvenor
