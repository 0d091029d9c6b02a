/*
 * Checks that write_new_file creates a file complete or not at all, and that it leaves an existing
 * name alone. The tests compare the returned outcome with the directory's full listing, which
 * would also show a forgotten temporary file.
 */
#include "driver/new_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "child_process.h"
#include "temp_dir.h"

namespace talvenor {
namespace {

using Outcome = NewFile::Outcome;
using testing::TempDir;

std::set<std::string> entries(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    names.insert(e.path().filename().string());
  return names;
}

TEST(NewFile, IsWrittenWhereNothingOfItsNameIs) {
  TempDir dir;
  // The usual 0666 less the mask 027 gives the 0640 expected below. The mask belongs to the whole
  // process, so it is put back straight after the call.
  const mode_t saved = umask(027);
  const NewFile result = write_new_file(dir.path(), "SHOP.FRM", std::string("form\0bytes", 10));
  umask(saved);
  EXPECT_EQ(result.outcome, Outcome::kWritten);
  EXPECT_EQ(dir.read("SHOP.FRM"), std::string("form\0bytes", 10));
  struct stat st;
  ASSERT_EQ(stat(dir.file("SHOP.FRM").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(entries(dir), std::set<std::string>{"SHOP.FRM"});  // no temporary left
}

// Anything of that name is kept as it is: a file, a directory, a link, one
// that leads nowhere.
TEST(NewFile, WhatIsThereAlreadyIsNeverTouched) {
  TempDir dir;
  dir.write("FILE.FRM", "mine");
  std::filesystem::create_directory(dir.file("DIR.FRM"));
  std::filesystem::create_symlink("FILE.FRM", dir.file("LINK.FRM"));
  std::filesystem::create_symlink("NOWHERE", dir.file("DANGLING.FRM"));
  for (const char* name : {"FILE.FRM", "DIR.FRM", "LINK.FRM", "DANGLING.FRM"}) {
    EXPECT_EQ(write_new_file(dir.path(), name, "new").outcome, Outcome::kKept) << name;
  }
  // LINK.FRM points here, so this also shows that the link was not written through.
  EXPECT_EQ(dir.read("FILE.FRM"), "mine");
  EXPECT_FALSE(std::filesystem::exists(dir.file("NOWHERE")));
  EXPECT_EQ(entries(dir),
            (std::set<std::string>{"FILE.FRM", "DIR.FRM", "LINK.FRM", "DANGLING.FRM"}));
}

// A write that fails leaves no file and no temporary behind.
TEST(NewFile, AFailedWriteLeavesNothing) {
  TempDir dir;
  // The size limit and the ignored signal would outlast the test, so they are set in a child
  // process.
  testing::ChildOutcome child = testing::run_in_child([&] {
    // By default SIGXFSZ kills the process; ignored, it lets the write past 1000 bytes fail with
    // EFBIG.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit rl = {1000, 1000};
    setrlimit(RLIMIT_FSIZE, &rl);
    const NewFile result = write_new_file(dir.path(), "BIG.FRM", std::string(5000, 'x'));
    return result.outcome == Outcome::kFailed && result.error == EFBIG ? 0 : 1;
  });
  EXPECT_EQ(child.status, 0);
  EXPECT_TRUE(entries(dir).empty());
  EXPECT_EQ(write_new_file(dir.path() + "/missing", "X.FRM", "x").outcome, Outcome::kFailed);
}

}  // namespace
}  // namespace talvenor
