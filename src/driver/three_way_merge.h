#pragma once

#include <string>
#include <vector>

namespace talvenor {

// A three-way merge of text files by GNU diff3 (diffutils), run as a
// program: the changes from `base` to `theirs` carried into `mine`. Where
// both changed the same lines, the result holds both between diff3's
// marks:
//   <<<<<<< mine_label
//   (mine's lines)
//   =======
//   (theirs' lines)
//   >>>>>>> theirs_label
// A change both made alike is taken once. Lines are compared as LF-ended;
// the texts are taken and given with LF line ends.
struct MergeOutcome {
  bool merged = false;            // false: diff3 could not run or failed (why: `trouble`)
  std::string text;               // the merged text
  std::vector<int> conflict_lines;  // where each conflict's first mark stands (1-based)
  std::string trouble;
};

MergeOutcome merge_three_way(const std::string& base, const std::string& mine,
                             const std::string& theirs, const std::string& mine_label,
                             const std::string& theirs_label);

}  // namespace talvenor
