// The start-up check of the shipped files, over a copy of the real assets
// with one file taken away or broken at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "content/ShippedAssets.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// One way to spoil a single file, together with the words that the check's message must then
// contain.
struct BrokenAsset {
  const char* name;
  const char* file;  // under the asset root
  // Gets the full path inside the temporary copy, so the real assets are not touched.
  std::function<void(const fs::path& file)> breakIt;
  const char* fault;  // part of the message, besides the file's path
};

// GoogleTest finds this function through the argument's type and prints the case's name with it.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const BrokenAsset& asset, std::ostream* out) { *out << asset.name; }

// The returned function holds its own copy of the text, because it runs long after this call has
// returned. The old content is dropped.
auto Replace(std::string content) {
  return [content](const fs::path& file) { std::ofstream(file, std::ios::trunc) << content; };
}
// Keeps the existing content, so the new text directly follows the file's last character. A case
// that wants a new row has to begin with a line feed.
auto Append(std::string content) {
  return [content](const fs::path& file) { std::ofstream(file, std::ios::app) << content; };
}
void Remove(const fs::path& file) { fs::remove(file); }
// Leaves a folder under the file's name, so the path exists but cannot be read as a file. The file
// has to go first, since create_directory does not replace it.
void MakeFolder(const fs::path& file) {
  fs::remove(file);
  fs::create_directory(file);
}

constexpr const char* Giant = "Data/WarriorData/Giant.json";
constexpr const char* Swordman = "Data/WarriorData/Swordman.json";
constexpr const char* Texts = "Resources/Localization/UI.txt";

class BrokenAssetTest : public ::testing::TestWithParam<BrokenAsset> {
 protected:
  // The fixture is built anew for each case, so every case breaks a fresh copy and the damage does
  // not add up.
  void SetUp() override { fs::copy(MERGESIEGE_ASSET_DIR, root, fs::copy_options::recursive); }
  // Must stay above root, which is initialised from it: members are initialised in the order of
  // their declaration.
  Testing::TempFolder scratch;
  const std::string root = scratch.File("assets");
};

TEST_P(BrokenAssetTest, IsReportedWithItsFileAndWhatIsWrong) {
  const BrokenAsset& broken = GetParam();
  const std::string file = root + "/" + broken.file;
  broken.breakIt(file);
  const auto problem = Content::ShippedAssets::Check(root);
  // Stops the test here when no problem is reported, since the lines below dereference the
  // optional.
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("'" + file + "'"), std::string::npos) << *problem;
  EXPECT_NE(problem->find(broken.fault), std::string::npos) << *problem;
}

// The case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores. The added line feed leaves an empty last line, which counts as a row with
// one field. The repeated id comes in a row with three fields, so the message is about the id and
// not about the number of fields.
INSTANTIATE_TEST_SUITE_P(
    ShippedAssets, BrokenAssetTest,
    ::testing::Values(
        BrokenAsset{"WarriorDataMissing", Giant, Remove, "is missing"},
        BrokenAsset{"WarriorDataIsAFolder", "Data/WarriorData/Archer.json", MakeFolder, "cannot be read"},
        BrokenAsset{"WarriorDataNotJson", "Data/WarriorData/Elephant.json", Replace("{\"_health\": "),
                    "is not valid JSON"},
        BrokenAsset{"WarriorDataWithoutAttack", Swordman, Replace("{\"_health\": 100}"), "'_attackPower'"},
        BrokenAsset{"WarriorDataNegativeHealth", Swordman, Replace("{\"_health\": -1, \"_attackPower\": 5}"),
                    "at least 0"},
        BrokenAsset{"TextTableMissing", Texts, Remove, "is missing"},
        BrokenAsset{"TextTableEmpty", Texts, Replace(""), "line 1"},
        BrokenAsset{"TextTableEndsWithALineFeed", Texts, Append("\n"), "but has 1 field(s)"},
        BrokenAsset{"TextTableRepeatsAnId", Texts, Append("\nSettings;Настройки;Settings"),
                    "the id 'Settings' is already in the table"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The counterpart to the cases above: the untouched files yield no problem, so a problem reported
// there comes from the damage done.
TEST(ShippedAssetsTest, TheGamesOwnAssetsPass) {
  EXPECT_EQ(Content::ShippedAssets::Check(MERGESIEGE_ASSET_DIR), std::nullopt);
}

}  // namespace
