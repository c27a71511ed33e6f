// The bot over the game's own content, fed to the automation driver as the
// executable feeds it: from a fresh install it follows the board's tutorial
// (buying and merging), wins the first battles, and reports each one.
#include <gtest/gtest.h>

#include <vector>

#include "app/automation/StateDump.h"
#include "app/autoplay/AutoplayBot.h"
#include "tests/scenarios/AutomationFixture.h"

namespace {

class AutoplayScenarioTest : public Testing::AutomationFixture {};

TEST_F(AutoplayScenarioTest, AFreshInstallMergesThroughTheTutorialAndWinsItsFirstLevels) {
  MakeRuntime();
  Content::Boot(*runtime);
  std::vector<Autoplay::LevelRecord> reported;
  Autoplay::AutoplayBot bot(3, [&](const Autoplay::LevelRecord& level) { reported.push_back(level); });
  Automation::ScriptOptions options;
  options.moreCommands = [&] { return bot.Next(Automation::StateDump(*runtime).Take()); };
  Run("", options);

  ASSERT_EQ(runner->GetStatus(), Automation::ScriptRunner::Status::Completed) << runner->Failure();
  EXPECT_TRUE(bot.Stuck().empty()) << bot.Stuck();
  ASSERT_EQ(reported.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reported[static_cast<size_t>(i)].level, i + 1);
    EXPECT_TRUE(reported[static_cast<size_t>(i)].won) << "level " << i + 1;
  }
  EXPECT_EQ(reported[0].strength, 2) << "the tutorial's two swordsmen merged into one of level 2";
  EXPECT_EQ(reported[0].balance, reported[0].balanceBefore + reported[0].granted);
  const nlohmann::ordered_json board = Automation::StateDump(*runtime).Take();
  EXPECT_EQ(board["scene"]["name"], "MergeScene") << "the bot presses Next after its last battle";
}

}  // namespace
