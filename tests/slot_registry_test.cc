/*
 * Holds the slot registry to the slots that the sources really use. At run time it scans the .cc
 * and .h files under src, takes the string literals out of each, and gathers the {NAME} slots
 * found in them by file. That map is compared both ways with the registry and with the variables
 * of the routines, which count as slots without being registered. A further test compares the
 * registry's program scope with the slots a GeneratorContext offers for each dialect, and the last
 * one checks the scanner on a small made-up source.
 */
#include "generator/slot_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generator/generator_context.h"
#include "generator_fixture.h"
#include "records/dialect.h"
#include "records/program_variables.h"

namespace talvenor {
namespace {

namespace fs = std::filesystem;

// The text of each string literal of a C++ source, escapes kept as written
// (a slot's braces and name have none); comments and character literals
// are skipped.
std::vector<std::string> string_literals(const std::string& source) {
  std::vector<std::string> literals;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source.compare(i, 2, "//") == 0) {
      // This leaves i on the line's end, and the loop's own step moves past it. A comment that
      // runs to the end of the source ends the scan.
      i = source.find('\n', i);
      if (i == std::string::npos) break;
    } else if (source.compare(i, 2, "/*") == 0) {
      i = source.find("*/", i + 2);
      if (i == std::string::npos) break;
      // Steps onto the closing slash so that the loop's step passes it; looked at again, it could
      // pair with a following slash and pass for a line comment.
      ++i;
    } else if (source[i] == '\'' || source[i] == '"') {
      // Character literals are walked like strings and then dropped, so that a quote mark inside
      // one, as in '"', does not open a string.
      const char quote = source[i];
      std::string text;
      for (++i; i < source.size() && source[i] != quote; ++i) {
        // The backslash and the character after it are taken as a pair, so an escaped quote does
        // not end the literal.
        if (source[i] == '\\' && i + 1 < source.size()) text += source[i++];
        text += source[i];
      }
      if (quote == '"') literals.push_back(text);
    }
  }
  return literals;
}

// The slot names in one literal: {NAME} and {NAME:-12}, as the filler
// reads them.
std::vector<std::string> slots_in(const std::string& text) {
  std::vector<std::string> names;
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    std::size_t i = at + 1;
    // The capital letter required here rules out {d} and code blocks such as {|| .T.}. The search
    // resumes one character on, so a brace directly after another still gets its turn.
    if (i >= text.size() || text[i] < 'A' || text[i] > 'Z') continue;
    while (i < text.size() && ((text[i] >= 'A' && text[i] <= 'Z') ||
                               (text[i] >= '0' && text[i] <= '9') || text[i] == '_'))
      ++i;
    const std::string name = text.substr(at + 1, i - at - 1);
    if (i < text.size() && text[i] == ':') {
      ++i;
      if (i < text.size() && text[i] == '-') ++i;
      // A colon needs at least one digit after it, with or without the minus: {B:-12} and {C:2}
      // are slots, {E:x} is not.
      if (i >= text.size() || text[i] < '0' || text[i] > '9') continue;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    }
    if (i < text.size() && text[i] == '}') names.push_back(name);
  }
  return names;
}

// Every slot that a literal of src/ names, with the files that name it
// (the registry's own documentation left out).
std::map<std::string, std::set<std::string>> slots_named_in_sources() {
  std::map<std::string, std::set<std::string>> named;
  // The source directory is a macro set outside this code, and the tree must still be there when
  // the test runs.
  const fs::path src = fs::path(TALVENOR_SOURCE_DIR) / "src";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".cc" && path.extension() != ".h") continue;
    if (path.filename() == "slot_registry.h") continue;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this a variable; without them the line
    // would declare a function.
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string& literal : string_literals(source))
      for (const std::string& name : slots_in(literal))
        named[name].insert(fs::relative(path, src).string());
  }
  return named;
}

// The variables of the routines, which are slots of the program too.
std::set<std::string> variable_slots() {
  // Each list ends with a null pointer, as the table of dialects ends with a null option. The set
  // merges names that several dialects share.
  std::vector<const char* const*> lists = {kProgramVariables};
  for (const DialectChoice* c = kDialectChoices; c->option != nullptr; ++c)
    for (const char* const* list : variables_of(*c->dialect)) lists.push_back(list);
  std::set<std::string> names;
  for (const char* const* list : lists)
    for (const char* const* v = list; *v != nullptr; ++v) names.insert(*v);
  return names;
}

TEST(SlotRegistry, EverySlotNamedIsRegisteredAndEveryOneRegisteredIsNamed) {
  const std::map<std::string, std::set<std::string>> named = slots_named_in_sources();
  const std::set<std::string> variables = variable_slots();
  // An empty scan would let the next loop pass without checking a name, so the test stops here.
  ASSERT_FALSE(named.empty());
  for (const auto& [name, files] : named) {
    const bool known = registered_slot(name) != nullptr || variables.count(name) != 0;
    EXPECT_TRUE(known) << "{" << name << "} is named in " << *files.begin()
                       << " but is in no registry";
  }
  // This is the other direction: an entry whose last use has gone from the sources fails here and
  // has to leave the registry too.
  for (const SlotEntry& e : kSlotRegistry)
    EXPECT_EQ(named.count(std::string(e.name)), 1u) << "{" << e.name << "} is registered, never named";
  for (const std::string& name : variables)
    EXPECT_EQ(named.count(name), 1u) << "the variable {" << name << "} is listed, never named";
}

TEST(SlotRegistry, EachNameOnceAndEachFieldSlotItsOwn) {
  std::set<std::string_view> names;
  std::set<FieldSlot> field_slots;
  for (const SlotEntry& e : kSlotRegistry) {
    EXPECT_TRUE(names.insert(e.name).second) << e.name << " twice";
    // Both sides must agree: a slot of field scope carries a FieldSlot value, and a slot of
    // another scope carries kNone.
    EXPECT_EQ(e.scope == SlotScope::kField, e.field != FieldSlot::kNone) << e.name;
    if (e.field != FieldSlot::kNone) {
      EXPECT_TRUE(field_slots.insert(e.field).second) << e.name;
    }
    EXPECT_NE(std::string(e.what), "") << e.name;
  }
  // Keeping the two sets apart means that a name has one origin, either the registry or a variable
  // list.
  for (const std::string& name : variable_slots())
    EXPECT_EQ(registered_slot(name), nullptr) << name << ": a variable, and registered too";
}

// The program's slots are those of the registry's program scope and the
// variables: for each dialect, alone, shared and through a NETIO server.
TEST(SlotRegistry, TheProgramsSlotsAreThoseOfItsScope) {
  const std::set<std::string> variables = variable_slots();
  const FieldTable fields = testing::make_fields({{"CODE", 'C', 6, 0}, {"NOTES", 'M', 10, 0}});
  for (const DialectChoice* c = kDialectChoices; c->option != nullptr; ++c) {
    // 0 is the table used alone, 1 is shared, and 2 is shared through a NETIO server, which is
    // skipped for a dialect without one.
    for (int how = 0; how < 3; ++how) {
      if (how == 2 && c->dialect->netio == nullptr) continue;
      ProgramTarget target;
      target.dialect = c->dialect;
      target.shared = how != 0;
      if (how == 2) target.netio = NetioAddress{"192.168.1.10", 2941};
      TableHeader header;
      header.version = 0x83;
      const ProgramView view =
          make_program_view(derive_names("ORDERS"), "", header, fields, 1, target);
      StringSink sink;
      ProgramWriter out(sink);
      // Building the context is enough to have its slots; no program is written to the sink.
      const GeneratorContext ctx(view, out);
      std::set<std::string_view> own;
      for (std::string_view name : ctx.program_slots().own_names()) {
        own.insert(name);
        const SlotEntry* e = registered_slot(name);
        EXPECT_TRUE((e != nullptr && e->scope == SlotScope::kProgram) ||
                    variables.count(std::string(name)) != 0)
            << c->dialect->engine << " " << how << ": {" << name << "}";
      }
      for (const SlotEntry& e : kSlotRegistry) {
        // The NETIO slots are told by the start of their names and demanded only in the third way;
        // the other slots of program scope must be there in all three.
        const bool netio_only = e.name.substr(0, 5) == "NETIO";
        if (e.scope == SlotScope::kProgram && (how == 2 || !netio_only)) {
          EXPECT_EQ(own.count(e.name), 1u) << c->dialect->engine << " " << how << ": {" << e.name << "}";
        }
      }
    }
  }
}

// The scanner itself: literals only, and the slot syntax the filler reads.
TEST(SlotRegistry, TheScannerReadsLiteralsAsTheFillerReadsSlots) {
  // F sits between escaped quotes and so belongs to the same literal as A, B and C. The names in
  // the two comments and the brace in the character literal must not turn up.
  const std::string source =
      "// {IN_A_COMMENT}\n"
      "/* {IN_A_BLOCK} */\n"
      "const char* k = \"\\n\\t{A} {B:-12} {C:2} {d} {|| .T.} {E:x} \\\"{F}\\\"\";\n"
      "char c = '{'; const char* g = \"{G}\";\n";
  std::vector<std::string> found;
  for (const std::string& literal : string_literals(source))
    for (const std::string& name : slots_in(literal)) found.push_back(name);
  EXPECT_EQ(found, (std::vector<std::string>{"A", "B", "C", "F", "G"}));
}

}  // namespace
}  // namespace talvenor
