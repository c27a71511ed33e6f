// A game installed without one of its files does not start half-working: it
// says which file and exits with code 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/game/executable/ExecutableRun.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

TEST(ShippedAssetsStartTest, AMissingWarriorDataFileEndsTheStartWithExitCodeTwo) {
  Testing::TempFolder scratch;
  const std::string assets = scratch.File("assets");
  fs::copy(MERGESIEGE_ASSET_DIR, assets, fs::copy_options::recursive);
  fs::remove(assets + "/Data/WarriorData/Archer.json");

  const auto run = Testing::RunExecutable({"--headless", "--frames", "3", "--data-dir", scratch.File("data")},
                                          {"MERGESIEGE_ASSETS=" + assets});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("'" + assets + "/Data/WarriorData/Archer.json' is missing"), std::string::npos)
      << run.output;
}

}  // namespace
