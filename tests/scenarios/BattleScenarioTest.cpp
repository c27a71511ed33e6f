// Whole battles through the automation driver over the game's own content, as
// a player plays them: a fresh install goes through the board's tutorial into
// its first battle, is guided through deploying, wins, and is back on the board
// with the bounty; a player who sends one swordsman against a strong castle
// loses and is paid the least share of the level's bounty.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/SettingsStore.h"
#include "tests/scenarios/AutomationFixture.h"

namespace {

using json = nlohmann::ordered_json;
using ::testing::Contains;
using ::testing::Not;

// The helpers share the fixture's data folder: DumpTo writes a line that makes the script save its
// state there, and Dumped reads that file back once the run is over.
class BattleScenarioTest : public Testing::AutomationFixture {
 protected:
  // The parser is told not to throw, so a missing or malformed file gives a discarded value. That
  // shows up in the test as a failure at the first lookup into it.
  json Dumped(const std::string& name) const {
    std::ifstream file(data.File(name));
    return json::parse(file, nullptr, false);
  }
  // The line ends with its own newline because it is spliced between script lines. The name must
  // be the one later given to Dumped.
  std::string DumpTo(const std::string& name) const { return "dump " + data.File(name) + "\n"; }

  static std::vector<std::string> Panels(const json& dump) {
    std::vector<std::string> names;
    for (const json& panel : dump["panels"]) names.push_back(panel["name"]);
    return names;
  }
  static std::vector<std::string> Events(const json& dump) {
    std::vector<std::string> names;
    for (const json& event : dump["analytics"]) names.push_back(event["name"]);
    return names;
  }
};

// The script runs to its end before anything is checked, so each moment of interest is dumped to
// its own file on the way and PlayGame's result stands for the last moment, back on the board.
TEST_F(BattleScenarioTest, AFreshInstallWinsItsFirstBattleAndComesBackToTheBoardWithTheBounty) {
  // The two bought swordsmen sit in cells 0 and 1. Dragging 1 onto 0 merges them into one of level
  // 2, which is why a single unit is in reserve and one deployment uses it up.
  const json back = PlayGame(
      "click SwordmanButton\n"
      "click SwordmanButton\n"
      "drag-cell 1 0\n"
      "wait 1\n"
      "click BattleButton\n"
      "wait 1\n" +
      DumpTo("arrived.json") +
      "deploy Swordman 0 -14 1\n"
      "wait 0.5\n" +
      DumpTo("deployed.json") +
      "wait-outcome 120\n" +
      DumpTo("won.json") +
      "wait 4\n"
      "click NextButton\n"
      "wait 2\n");

  const json arrived = Dumped("arrived.json");
  ASSERT_EQ(arrived["scene"]["name"], "FightScene");
  const json& battle = arrived["battle"];
  EXPECT_EQ(battle["level"], 1);
  EXPECT_EQ(battle["castle"]["name"], "Castle_01");
  EXPECT_EQ(battle["reserves"]["Swordman"], 1) << "one level-2 swordsman of one unit";
  EXPECT_THAT(Panels(arrived), Contains("PickWarriorHint")) << "the first battle shows its guide";
  EXPECT_THAT(Events(arrived), Contains("start_level_1"));
  // Taken after the purchases and before the win, so the only difference left for the final check
  // is the bounty: this balance plus 250.
  const int balanceBefore = arrived["settings"]["CurrencyAmount"];

  const json deployed = Dumped("deployed.json");
  EXPECT_EQ(deployed["battle"]["deployed"], 1);
  EXPECT_EQ(deployed["battle"]["reserves"]["Swordman"], 0);
  EXPECT_THAT(Panels(deployed), Contains("KeepSpawnHint"));
  EXPECT_EQ(deployed["settings"]["FightTutorialShown"], 101);

  const json won = Dumped("won.json");
  EXPECT_EQ(won["battle"]["result"], "win");
  EXPECT_EQ(won["battle"]["granted"], 250) << "the bounty of the level that comes next";
  // The last blow may take more health than was left, so zero or below counts as destroyed.
  EXPECT_LE(won["battle"]["castle"]["health"].get<int>(), 0);
  // The setting holds the level to play next: it goes from level 1 to 2 here, and a stored 3 opens
  // level 3 in the next test.
  EXPECT_EQ(won["settings"]["CompletedLevels"], 2);
  EXPECT_EQ(won["settings"]["LevelCount"], 2);

  ASSERT_EQ(back["scene"]["name"], "MergeScene");
  EXPECT_EQ(back["economy"]["balance"], balanceBefore + 250);
  EXPECT_EQ(back["board"]["cells"][0]["stack"]["level"], 2) << "the board comes back from its save file";
  EXPECT_THAT(Panels(back), Not(Contains("EndScreen")));
}

TEST_F(BattleScenarioTest, ALoneSwordsmanLosesAgainstTheThirdCastleAndIsPaidTheLeastShare) {
  {
    // The progress is saved before PlayGame starts the game over the same data folder. The
    // tutorial values are those that a finished board tutorial and a first guided deployment leave
    // behind.
    MakeRuntime();
    Engine::Settings::SetInt("MergeTutorial", 5);
    Engine::Settings::SetInt("CompletedLevels", 3);
    Engine::Settings::SetInt("FightTutorialShown", 101);
    // Exactly the price of one swordsman, so the balance is 0 on entering the battle and whatever
    // is there afterwards is the payment.
    Engine::Settings::SetInt("CurrencyAmount", 100);
    runtime->Settings().Save();
  }
  const json lost = PlayGame(
      "click SwordmanButton\n"
      "click BattleButton\n"
      "wait 1\n"
      "deploy Swordman 0 -14 1\n"
      "wait-outcome 180\n");
  const json& battle = lost["battle"];
  ASSERT_EQ(battle["result"], "fail");
  EXPECT_EQ(battle["level"], 3);
  EXPECT_EQ(battle["warriorsAlive"], 0);
  // The third level's bounty is 350: the share the castle lost, or a tenth of it when that is more.
  const float destroyed = (1 - battle["castle"]["health"].get<float>() / battle["castle"]["maxHealth"].get<float>()) * 100;
  const int earned = static_cast<int>(std::nearbyint(destroyed / 100 * 350));
  EXPECT_EQ(battle["granted"], std::max(earned, 35));
  EXPECT_EQ(lost["settings"]["CompletedLevels"], 3) << "a lost level is played again";
  EXPECT_EQ(lost["settings"]["LevelCount"], 2);
  EXPECT_EQ(lost["settings"]["CurrencyAmount"], battle["granted"]) << "the swordsman cost the 100 there was";
}

// The message is searched for inside the failure text, so a case lists only the reason and not the
// prefix with the line.
TEST_F(BattleScenarioTest, ScriptedDeploymentsThatCannotBeDoneNameTheirLine) {
  // Buys one swordsman and nothing else, which leaves the archer's reserve empty for the case that
  // asks for one. The first case skips this part and so is still on the board.
  const std::string intoBattle = "click SwordmanButton\nclick BattleButton\nwait 1\n";
  const struct {
    std::string script;
    std::string message;
  } cases[] = {
      {"deploy Swordman 0 -14 1\n", "there is no battle in the open scene"},
      {intoBattle + "deploy Knight 0 -14 1\n", "unknown warrior kind 'Knight'"},
      {intoBattle + "deploy Archer 0 -14 1\n", "no Archer is left in reserve"},
      {intoBattle + "deploy Swordman 0 6 1\n",
       "no Swordman was deployed at (0, 6) for 2 seconds: is the point on the deployment ground?"},
      {intoBattle + "sweep Swordman 0 6 2 7 1\n", "no Swordman was deployed between (0, 6) and (2, 7) for 2 seconds"},
      {intoBattle + "wait-outcome 1\n", "the battle did not end within 1 seconds"},
  };
  for (const auto& [script, message] : cases) {
    // The runner refers to the runtime, so it has to go before MakeRuntime replaces the one it was
    // built on.
    runner.reset();
    MakeRuntime();
    // Set again for every case, before the content boots, so that no guide interferes and the
    // purchase can be paid for.
    Engine::Settings::SetInt("MergeTutorial", 5);
    Engine::Settings::SetInt("FightTutorialShown", 101);
    Engine::Settings::SetInt("CurrencyAmount", 1000);
    Content::Boot(*runtime);
    Run(std::string(OpenTheBoard) + script);
    EXPECT_EQ(runner->GetStatus(), Automation::ScriptRunner::Status::Failed) << script;
    EXPECT_NE(runner->Failure().find(message), std::string::npos) << runner->Failure();
  }
}

}  // namespace
