// The USAGE section of doc/talvenor.1 must hold the --help text line for
// line, so that the manual page and the program cannot say different things.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "driver/usage.h"

namespace talvenor {
namespace {

const char* const kManPage = TALVENOR_SOURCE_DIR "/doc/talvenor.1";
const char* const kBeginMarker = ".\\\" usage-begin";
const char* const kEndMarker = ".\\\" usage-end";

std::vector<std::string> read_lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Undoes the escapes a text line needs in roff: \e for a backslash, \& before
// a leading dot or apostrophe, \- for a minus. Anything else stays as it is,
// and so fails the comparison.
std::string unescape(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      char next = line[i + 1];
      if (next == 'e') { out += '\\'; ++i; continue; }
      if (next == '&') { ++i; continue; }
      if (next == '-') { out += '-'; ++i; continue; }
    }
    out += line[i];
  }
  return out;
}

std::size_t count_of(const std::vector<std::string>& lines, const std::string& wanted) {
  std::size_t count = 0;
  for (const std::string& line : lines) count += line == wanted;
  return count;
}

std::size_t index_of(const std::vector<std::string>& lines, const std::string& wanted) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == wanted) return i;
  }
  return lines.size();
}

TEST(ManPage, UsageBlockIsTheHelpText) {
  std::vector<std::string> lines = read_lines(kManPage);
  ASSERT_FALSE(lines.empty()) << "cannot read " << kManPage;
  ASSERT_EQ(count_of(lines, kBeginMarker), 1u);
  ASSERT_EQ(count_of(lines, kEndMarker), 1u);
  std::size_t begin = index_of(lines, kBeginMarker);
  std::size_t end = index_of(lines, kEndMarker);
  // The marker lines, .nf and .fi, and at least one line of text.
  ASSERT_GE(end, begin + 4);
  ASSERT_EQ(lines[begin + 1], ".nf");
  ASSERT_EQ(lines[end - 1], ".fi");

  std::string block;
  for (std::size_t i = begin + 2; i < end - 1; ++i) block += unescape(lines[i]) + "\n";
  EXPECT_EQ(block, std::string(kUsage));
}

TEST(ManPage, UnescapeUndoesRoffEscapes) {
  EXPECT_EQ(unescape("\\&.DBF files"), ".DBF files");
  EXPECT_EQ(unescape("\\&'quoted'"), "'quoted'");
  EXPECT_EQ(unescape("C:\\eDBASE \\-\\-help"), "C:\\DBASE --help");
  EXPECT_EQ(unescape("plain text"), "plain text");
  EXPECT_EQ(unescape("\\fBbold\\fR"), "\\fBbold\\fR");
}

}  // namespace
}  // namespace talvenor
