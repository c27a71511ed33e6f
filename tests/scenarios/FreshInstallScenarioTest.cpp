// End to end through the automation driver, over the game's own content: a
// fresh install buys and merges on the board, quits, and a restart over the
// same data folder finds the board and the balance as they were left.
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "tests/scenarios/AutomationFixture.h"

namespace {

using json = nlohmann::ordered_json;

class FreshInstallScenarioTest : public Testing::AutomationFixture {
 protected:
  json Play(const std::string& script) { return PlayGame(script); }

  static json Stack(const json& dump, int cell) { return dump["board"]["cells"][cell]["stack"]; }
};

TEST_F(FreshInstallScenarioTest, BoughtAndMergedStacksAndTheBalanceSurviveARestart) {
  const json bought = Play("click SwordmanButton\nclick SwordmanButton\n");
  ASSERT_EQ(bought["scene"]["name"], "MergeScene");
  EXPECT_EQ(Stack(bought, 0)["kind"], "Swordman");
  EXPECT_EQ(Stack(bought, 0)["level"], 1);
  EXPECT_EQ(Stack(bought, 1)["level"], 1);
  const int balanceAfterPurchases = bought["economy"]["balance"];

  const json merged = Play("drag-cell 1 0\nwait 1\n");
  EXPECT_EQ(Stack(merged, 0)["kind"], "Swordman");
  EXPECT_EQ(Stack(merged, 0)["level"], 2);
  EXPECT_TRUE(Stack(merged, 1).is_null());

  const json restored = Play("");
  EXPECT_EQ(restored["board"]["cells"], merged["board"]["cells"]);
  EXPECT_EQ(restored["economy"]["balance"], balanceAfterPurchases);
  EXPECT_EQ(restored["settings"]["CurrencyAmount"], balanceAfterPurchases);
  EXPECT_EQ(restored["settings"]["AddUnitLevel"], 2);
}

TEST_F(FreshInstallScenarioTest, AFailingCommandNamesItsLineAndEndsTheRun) {
  runner.reset();
  MakeRuntime();
  Content::Boot(*runtime);
  Run(std::string(OpenTheBoard) + "drag-cell 0 99\nclick SwordmanButton\n");
  EXPECT_EQ(runner->GetStatus(), Automation::ScriptRunner::Status::Failed);
  EXPECT_NE(runner->Failure().find("script line 2 (drag-cell 0 99): cell index 99 is out of range"), std::string::npos)
      << runner->Failure();
  EXPECT_EQ(runner->Conclude(), 1);
  EXPECT_TRUE(runtime->HasQuit());
}

}  // namespace
