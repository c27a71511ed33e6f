// The bot's sweeps over the real battle screen: a board of all four kinds is
// swept out kind by kind, every row on ground the player can press (none
// under the kind buttons at the foot of the screen), no sweep so crowded that
// it stalls.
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
  Engine::Settings::SetInt("CompletedLevels", 47);
  // A late board that once stopped a run: twenty archers in one sweep, and a
  // front row taken by the fight by the time the last sweeps come.
  OpenWith({{0, 3, 8, W::Swordman}, {1, 1, 2, W::Swordman}, {2, 2, 8, W::Elephant}, {3, 3, 8, W::Giant},
            {4, 3, 2, W::Giant}, {5, 4, 2, W::Swordman}, {6, 4, 8, W::Archer}, {7, 3, 4, W::Archer},
            {8, 2, 4, W::Archer}, {9, 3, 4, W::Swordman}, {10, 1, 4, W::Archer},
            {11, 2, 6, W::Swordman}});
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
  EXPECT_EQ(last["deployed"], 53) << "every warrior of the board went in: " << last;
}

}  // namespace
