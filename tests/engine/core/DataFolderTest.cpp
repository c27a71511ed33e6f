// The data folder check against real folders. Tests may run as root, whom
// file modes do not stop: the unwritable cases that work for root use a path
// through a regular file or the kernel's own folders; the read-only mode case
// is skipped for root.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/DataFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> KeptFiles{"settings.json", "mergesiege.log"};

struct UnusableFolder {
  const char* name;
  // Arranges the case under a scratch folder; returns the data folder to check.
  std::function<std::string(const std::string& scratch)> arrange;
  const char* reason;  // part of the message
  bool modesMatter = false;  // root ignores file modes
};

void PrintTo(const UnusableFolder& folder, std::ostream* out) { *out << folder.name; }

void Touch(const std::string& path) { std::ofstream(path) << "x"; }

const UnusableFolder UnusableCases[] = {
    {"PathThroughAFile",
     [](const std::string& scratch) {
       Touch(scratch + "/file");
       return scratch + "/file/data";
     },
     "Not a directory"},
    {"AFileInsteadOfTheFolder",
     [](const std::string& scratch) {
       Touch(scratch + "/file");
       return scratch + "/file";
     },
     "Not a directory"},
    {"SettingsFileIsAFolder",
     [](const std::string& scratch) {
       fs::create_directories(scratch + "/data/settings.json");
       return scratch + "/data";
     },
     "'settings.json' in it is a folder, not a file"},
    {"LogFileIsAFolder",
     [](const std::string& scratch) {
       fs::create_directories(scratch + "/data/mergesiege.log");
       return scratch + "/data";
     },
     "'mergesiege.log' in it is a folder, not a file"},
    {"KernelFolderTakesNoFiles", [](const std::string&) { return std::string("/proc/self"); },
     "new files cannot be written in it"},
    {"ReadOnlyFolder",
     [](const std::string& scratch) {
       fs::create_directories(scratch + "/data");
       fs::permissions(scratch + "/data", fs::perms::owner_read | fs::perms::owner_exec);
       return scratch + "/data";
     },
     "new files cannot be written in it", true},
    {"UnreadableSettingsFile",
     [](const std::string& scratch) {
       fs::create_directories(scratch + "/data");
       Touch(scratch + "/data/settings.json");
       fs::permissions(scratch + "/data/settings.json", fs::perms::none);
       return scratch + "/data";
     },
     "'settings.json' in it cannot be read", true},
};

class UnusableDataFolderTest : public ::testing::TestWithParam<UnusableFolder> {
 protected:
  void TearDown() override {
    // Give the scratch folder back its modes so that it can be removed.
    for (const auto& entry : fs::recursive_directory_iterator(scratch.Path(), fs::directory_options::skip_permission_denied))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
  }
  Testing::TempFolder scratch;
};

TEST_P(UnusableDataFolderTest, IsRefusedWithTheReason) {
  const UnusableFolder& unusable = GetParam();
  if (unusable.modesMatter && ::geteuid() == 0) GTEST_SKIP() << "file modes do not stop root";
  const std::string folder = unusable.arrange(scratch.Path());
  const auto problem = Engine::DataFolder::Prepare(folder, KeptFiles);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find(unusable.reason), std::string::npos) << *problem;
}

INSTANTIATE_TEST_SUITE_P(DataFolder, UnusableDataFolderTest, ::testing::ValuesIn(UnusableCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DataFolderTest, AMissingFolderIsMadeAndAUsedOneIsKeptAsItIs) {
  Testing::TempFolder scratch;
  const std::string folder = scratch.File("deep/data");
  EXPECT_EQ(Engine::DataFolder::Prepare(folder, KeptFiles), std::nullopt);
  EXPECT_TRUE(fs::is_directory(folder));
  std::ofstream(folder + "/settings.json") << "{}";
  EXPECT_EQ(Engine::DataFolder::Prepare(folder, KeptFiles), std::nullopt);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "the check leaves no file";
}

}  // namespace
