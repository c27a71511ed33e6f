// A new player through the whole board tutorial, through the automation
// driver over the game's own content: buy, merge and reach the battle in the
// first visit; win two battles, then buy an archer; then collect the gold.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameContent.h"
#include "engine/core/SettingsStore.h"
#include "tests/scenarios/AutomationFixture.h"

namespace {

using json = nlohmann::ordered_json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::EndsWith;
using ::testing::Not;

class MergeTutorialScenarioTest : public Testing::AutomationFixture {
 protected:
  json Play(const std::string& script) { return PlayGame(script); }

  static json Button(const json& dump, const std::string& name) {
    for (const json& button : dump["buttons"])
      if (button["name"] == name) return button;
    return json();
  }
  static std::vector<std::string> Panels(const json& dump) {
    std::vector<std::string> names;
    for (const json& panel : dump["panels"]) names.push_back(panel["name"]);
    return names;
  }
  // The tutorial's events of the whole install, in order.
  static std::vector<std::string> TutorialEvents(const json& dump) {
    std::vector<std::string> names;
    for (const json& event : dump["analytics"]) {
      const std::string name = event["name"];
      if (name.starts_with("tutorial_")) names.push_back(name);
    }
    return names;
  }
};

TEST_F(MergeTutorialScenarioTest, FreshInstallPlaysEveryStep) {
  const json first = Play(
      "click SwordmanButton\n"
      "click SwordmanButton\n"
      "drag-cell 1 0\n"
      "wait 1\n");
  EXPECT_EQ(first["settings"]["MergeTutorial"], 3);
  EXPECT_EQ(first["board"]["cells"][0]["stack"]["level"], 2);
  EXPECT_EQ(Button(first, "BattleButton")["interactable"], true);
  EXPECT_THAT(Panels(first), Contains("StartBattleHint"));

  // The archer's step waits for two won battles: the tutorial's lone swordsman takes both castles.
  const std::string wonBattle =
      "click BattleButton\n"
      "wait 1\n"
      "deploy Swordman 0 -14 1\n"
      "wait-outcome 120\n"
      "wait 4\n"
      "click NextButton\n"
      "wait 3\n";
  // From the third level on the board offers an interstitial on arrival; it closes itself.
  const json archer = Play(wonBattle + wonBattle + "wait 6\nclick ArcherButton\nwait 1\n");
  EXPECT_EQ(archer["settings"]["CompletedLevels"], 3);
  EXPECT_EQ(archer["settings"]["MergeTutorial"], 4);
  EXPECT_EQ(archer["board"]["cells"][1]["stack"]["kind"], "Archer");
  EXPECT_EQ(Button(archer, "SwordmanButton")["visible"], false) << "back at the next opening";

  const int balanceBeforeGold = archer["economy"]["balance"];
  const json gold = Play(
      "click CurrencyButton\n"
      "wait 0.5\n"
      "click GetButton\n"
      "wait 0.5\n");
  EXPECT_EQ(gold["settings"]["MergeTutorial"], 5);
  EXPECT_EQ(gold["economy"]["balance"], balanceBeforeGold + 5000);
  EXPECT_EQ(gold["settings"]["CountRewardGold"], 2);
  EXPECT_EQ(Button(gold, "BattleButton")["visible"], true);
  EXPECT_EQ(Button(gold, "SwordmanButton")["visible"], true);
  EXPECT_THAT(TutorialEvents(gold),
              ElementsAre("tutorial_start_1", "tutorial_end_1", "tutorial_start_2", "tutorial_end_2",
                          "tutorial_start_3", "tutorial_start_4", "tutorial_end_4", "tutorial_start_5",
                          "tutorial_end_5_1", "tutorial_end_5_2"));

  const json over = Play("");
  EXPECT_EQ(Button(over, "BuyCellButton")["visible"], true);
  EXPECT_THAT(Panels(over), Each(Not(EndsWith("Hint")))) << "no hint of the tutorial stays";
  EXPECT_EQ(TutorialEvents(over), TutorialEvents(gold)) << "nothing more once the tutorial is over";
}

}  // namespace
