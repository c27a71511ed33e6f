// The game refuses a data folder it cannot keep the player's progress in: exit
// code 2 and a message naming the folder and what is wrong, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/game/executable/ExecutableRun.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

struct UnusableFolder {
  const char* name;
  // Receives the test's scratch path and prepares the obstacle there. Being a function, it runs
  // inside the test, once the scratch folder exists, and not when the cases are registered.
  std::function<std::string(const std::string& scratch)> arrange;  // the --data-dir to give
  const char* reason;
};

void PrintTo(const UnusableFolder& folder, std::ostream* out) { *out << folder.name; }

class UnusableDataFolderStartTest : public ::testing::TestWithParam<UnusableFolder> {
 protected:
  Testing::TempFolder scratch;
};

TEST_P(UnusableDataFolderStartTest, EndsWithExitCodeTwoAndSaysWhy) {
  // The returned path is used twice, as the argument and in the expected message, so the program
  // must name the folder exactly as it was given.
  const std::string folder = GetParam().arrange(scratch.Path());
  // Three frames keep the run short even if the folder were wrongly accepted; the exit code would
  // then differ from 2.
  const auto run = Testing::RunExecutable({"--headless", "--frames", "3", "--data-dir", folder});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("cannot use the data folder '" + folder + "'"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(GetParam().reason), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Executable, UnusableDataFolderStartTest,
    ::testing::Values(
        UnusableFolder{"SettingsFileIsAFolder",
                       [](const std::string& scratch) {
                         // Creates data and, inside it, a folder bearing the settings file's name,
                         // so data itself is usable and only that entry stands in the way.
                         fs::create_directories(scratch + "/data/settings.json");
                         return scratch + "/data";
                       },
                       "'settings.json' in it is a folder, not a file"},
        UnusableFolder{"LogFileIsAFolder",
                       [](const std::string& scratch) {
                         fs::create_directories(scratch + "/data/mergesiege.log");
                         return scratch + "/data";
                       },
                       "'mergesiege.log' in it is a folder, not a file"},
        // Neither file modes nor root change this one: the kernel's folders take no new files.
        UnusableFolder{"KernelFolderTakesNoFiles", [](const std::string&) { return std::string("/proc/self"); },
                       "new files cannot be written in it"},
        UnusableFolder{"PathThroughAFile",
                       [](const std::string& scratch) {
                         // The temporary stream is closed at the end of the statement, leaving a
                         // regular file. The path returned then treats that file as a folder,
                         // which the system reports as "Not a directory".
                         std::ofstream(scratch + "/file") << "x";
                         return scratch + "/file/data";
                       },
                       "Not a directory"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The counterpart to the refusals: the same arguments with a usable folder must end with 0, and
// the log must be a regular file, the very entry that one refused case replaces with a folder.
TEST(DataFolderStartTest, AUsableFolderRunsAndQuitsCleanly) {
  Testing::TempFolder scratch;
  const auto run = Testing::RunExecutable({"--headless", "--frames", "3", "--data-dir", scratch.File("data")});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::is_regular_file(scratch.File("data/mergesiege.log")));
}

}  // namespace
