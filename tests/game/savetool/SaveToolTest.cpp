#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/SaveTool.h"
#include "game/progress/MergeUnitsList.h"
#include "game/progress/MergeUnitsListFormat.h"
#include "tests/support/EngineFixture.h"

namespace {

class SaveToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MergeUnitsList board;
    board.AddUnitData(MergeUnitData(0, 2, 4, WarriorType::Archer));
    board.AddUnitData(MergeUnitData(3, 1, 1, WarriorType::Swordman));
    bytes = MergeUnitsListFormat().Write(board);
    WriteFile("good.dat", bytes);
    WriteFile("cut.dat", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)));
  }
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& content) {
    std::ofstream(folder.File(name), std::ios::binary).write(reinterpret_cast<const char*>(content.data()),
                                                             static_cast<std::streamsize>(content.size()));
  }
  int Run(std::vector<std::string> arguments) { return RunSaveTool(arguments, out, err); }

  Testing::TempFolder folder;
  std::vector<std::uint8_t> bytes;
  std::ostringstream out, err;
};

TEST_F(SaveToolTest, DumpShowsTheRecordsInFileOrder) {
  ASSERT_EQ(Run({"save", "dump", folder.File("good.dat")}), 0) << err.str();
  const auto json = nlohmann::json::parse(out.str());
  const std::string text = json.dump();
  EXPECT_LT(text.find("Archer"), text.find("Swordman")) << text;
}

TEST_F(SaveToolTest, CheckAcceptsAValidSaveAndRejectsDamagedOnes) {
  EXPECT_EQ(Run({"save", "check", folder.File("good.dat")}), 0) << err.str();
  for (const std::string& bad : {folder.File("cut.dat"), folder.File("missing.dat"), folder.Path()}) {
    err.str("");
    EXPECT_NE(Run({"save", "check", bad}), 0) << bad;
    EXPECT_FALSE(err.str().empty()) << bad;
  }
  EXPECT_NE(Run({"save", "frobnicate", folder.File("good.dat")}), 0);
}

}  // namespace
