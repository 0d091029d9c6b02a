#include "generator/report_form.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "generator/form_bytes.h"
#include "generator/printed_field.h"
#include "records/code_pages.h"

namespace talvenor {

namespace {

// The layout: words little-endian, the word 2 first and last.
constexpr std::size_t kFormSize = 1990;
constexpr std::size_t kExpressionEndAt = 2;   // where the expressions' bytes end
constexpr std::size_t kLengthsAt = 4;         // one word an expression, its NUL counted
constexpr std::size_t kOffsetsAt = 114;       // one word an expression, from kTextsAt
constexpr std::size_t kTextsAt = 224;
constexpr std::size_t kTextsSize = 1440;
constexpr int kMaxExpressions = 55;
constexpr std::size_t kColumnsAt = 1664;      // 25 records, the first unused
constexpr std::size_t kColumnSize = 12;
constexpr int kMaxColumns = 24;
constexpr std::size_t kParametersAt = 1964;
constexpr std::uint16_t kSignature = 2;
constexpr std::uint16_t kNoExpression = 0xFFFF;

// A column record: width, three unused bytes, totalled Y or N, decimals,
// the numbers of its contents and its heading expressions.
constexpr std::size_t kColumnWidth = 0;
constexpr std::size_t kColumnTotalled = 5;
constexpr std::size_t kColumnDecimals = 6;
constexpr std::size_t kColumnContents = 8;
constexpr std::size_t kColumnHeading = 10;

// dBASE III Plus's defaults for a new report.
constexpr int kPageWidth = 80;
constexpr int kPageLines = 58;
constexpr int kLeftMargin = 8;
constexpr int kRightMargin = 0;

// A text column is no narrower than this, or than the field where it is
// narrower: a longer value wraps in it.
constexpr int kLeastTextWidth = 12;

// The expression area: texts NUL-terminated one after the other, numbered
// from 0 in the order they are added.
class Expressions {
 public:
  explicit Expressions(std::string& form) : form_(form) {}

  unsigned add(std::string_view text) {
    const std::size_t length = text.size() + 1;
    put_word(form_, kLengthsAt + 2 * static_cast<std::size_t>(count_), length);
    put_word(form_, kOffsetsAt + 2 * static_cast<std::size_t>(count_), used_);
    put_text(form_, kTextsAt + used_, text);
    used_ += length;
    return static_cast<unsigned>(count_++);
  }

  std::size_t used() const { return used_; }

 private:
  std::string& form_;
  int count_ = 0;
  std::size_t used_ = 0;
};

}  // namespace

std::string report_form(const ProgramView& view) {
  std::string form(kFormSize, '\0');
  put_word(form, 0, kSignature);
  put_word(form, kFormSize - 2, kSignature);

  Expressions expressions(form);
  const unsigned title = expressions.add(view.names.database);

  // The fields the form may print, in the order their columns stand: the
  // key, the text that describes a record, the numbers (totalled), then
  // dates, logicals and the numbers not totalled, each in field order.
  enum class Rank { kKey, kText, kTotalled, kOther };
  struct Candidate {
    int field;
    Rank rank;
    PrintedField printed;
    int width;        // what the value and its heading take
    int least;        // the narrowest column it gets: text wraps in it
    bool chosen = false;
  };
  std::vector<Candidate> candidates;
  // Text wraps at a count of bytes: one of two bytes a character it would
  // split, so there text is not narrowed.
  const bool wraps = !double_byte_code_page(view.code_page);
  for (int i = 1; i <= view.field_count(); ++i) {
    std::optional<PrintedField> printed = printed_field(view, i);
    if (!printed) continue;
    // A number that is the key names its record: no total.
    if (i == view.index_field) printed->totalled = false;
    const int heading = static_cast<int>(std::strlen(view.field(i).name));
    const int width = std::max(printed->width, heading);
    const int least = printed->character && wraps
                          ? std::max(heading, std::min(width, kLeastTextWidth))
                          : width;
    const Rank rank = i == view.index_field ? Rank::kKey
                      : printed->character  ? Rank::kText
                      : printed->totalled   ? Rank::kTotalled
                                            : Rank::kOther;
    candidates.push_back({i, rank, *printed, width, least});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });

  // The columns chosen at their narrowest: the key; the totalled numbers in
  // a third of the page; the text in what is left, in field order up to the
  // first that does not fit; the text columns narrowed widened again, a
  // place each in turn, with the room still left; then in what is left the
  // rest, the numbers first, where a field too wide for it is passed over
  // and a narrower one after it still taken. A blank stands between two
  // columns, and the form holds at most 24 columns and 1440 bytes of
  // expressions.
  const int room = kPageWidth - kLeftMargin - kRightMargin;
  int used = 0;
  int columns = 0;
  std::size_t texts = view.names.database.size() + 1;
  const auto choose = [&](Rank rank, int within, bool in_turn) {
    int taken = 0;
    for (Candidate& c : candidates) {
      if (c.chosen || c.rank != rank) continue;
      const int places = c.least + (columns > 0 ? 1 : 0);
      const std::size_t text = c.printed.value.size() + std::strlen(view.field(c.field).name) + 2;
      if (used + places > room || taken + places > within || columns == kMaxColumns ||
          texts + text > kTextsSize || 1 + 2 * (columns + 1) > kMaxExpressions) {
        if (in_turn) return;
        continue;
      }
      c.chosen = true;
      used += places;
      taken += places;
      texts += text;
      ++columns;
    }
  };
  choose(Rank::kKey, room, false);
  choose(Rank::kTotalled, room / 3, false);
  choose(Rank::kText, room, true);
  for (bool widened = true; widened && used < room;) {
    widened = false;
    for (Candidate& c : candidates) {
      if (!c.chosen || c.least >= c.width || used == room) continue;
      ++c.least;
      ++used;
      widened = true;
    }
  }
  choose(Rank::kTotalled, room, false);
  choose(Rank::kOther, room, false);

  int column = 0;
  for (const Candidate& c : candidates) {
    if (!c.chosen) continue;
    ++column;
    const std::size_t at = kColumnsAt + kColumnSize * static_cast<std::size_t>(column);
    put_word(form, at + kColumnWidth, static_cast<unsigned>(c.least));
    form[at + kColumnTotalled] = c.printed.totalled ? 'Y' : 'N';
    put_word(form, at + kColumnDecimals, static_cast<unsigned>(c.printed.decimals));
    put_word(form, at + kColumnContents, expressions.add(c.printed.value));
    put_word(form, at + kColumnHeading, expressions.add(view.field(c.field).name));
  }
  put_word(form, kExpressionEndAt, static_cast<unsigned>(expressions.used()));

  // The page heading, no group nor subgroup (their expressions and
  // headings), the page, single lines, details shown, no eject after a
  // group, and the options byte 0: an eject before the report, none after.
  std::size_t at = kParametersAt;
  for (unsigned word : {title, unsigned{kNoExpression}, unsigned{kNoExpression},
                        unsigned{kNoExpression}, unsigned{kNoExpression}, unsigned{kPageWidth},
                        unsigned{kPageLines}, unsigned{kLeftMargin}, unsigned{kRightMargin},
                        static_cast<unsigned>(columns)}) {
    put_word(form, at, word);
    at += 2;
  }
  form[at++] = 'N';  // double spaced
  form[at++] = 'N';  // totals only
  form[at++] = 'N';  // a page eject after each group
  return form;
}

}  // namespace talvenor
