// The bot's sweeps over the real battle screen: a board of all four kinds is
// swept out kind by kind, every row on ground the player can press (none
// under the kind buttons at the foot of the screen).
#include <gtest/gtest.h>

#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateDump.h"
#include "app/autoplay/BattlePlan.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using W = WarriorType;

class BattleSweepsTest : public Testing::BoardFixture {};

TEST_F(BattleSweepsTest, EveryKindIsSweptOutOnGroundClearOfTheButtons) {
  Engine::Settings::SetInt("FightTutorialShown", 101);
  OpenWith({{0, 1, 1, W::Elephant}, {1, 1, 2, W::Giant}, {2, 1, 2, W::Swordman}, {3, 1, 11, W::Archer}});
  ClickButton("BattleButton");
  const auto battle = [&] { return Automation::StateDump(*runtime).Take().value("battle", nlohmann::ordered_json()); };
  for (int frame = 0; frame < 300 && !battle().value("castle", nlohmann::ordered_json()).is_object(); ++frame) Step();
  StepSeconds(1);  // the battle's interface settles before the first tap
  int sweeps = 0;
  nlohmann::ordered_json last;
  Automation::ScriptOptions options;
  options.moreCommands = [&] {
    last = battle();
    return Automation::ScriptParser::Parse(Autoplay::BattlePlan(last, sweeps++).NextDeployment());
  };
  Automation::ScriptRunner runner(*runtime, {}, options);
  runner.RunToEnd(FrameTime);

  ASSERT_EQ(runner.GetStatus(), Automation::ScriptRunner::Status::Completed) << runner.Failure();
  EXPECT_EQ(sweeps, 5) << "one sweep a kind, then nothing left to send";
  EXPECT_EQ(last["deployed"], 16) << last;
}

}  // namespace
