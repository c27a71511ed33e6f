// The board tutorial as a new player meets it, visit after visit, on the real merge scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/camera/Camera.h"
#include "engine/core/SettingsStore.h"
#include "game/ads/RewardWindow.h"
#include "game/board/Cell.h"
#include "game/board/CellsField.h"
#include "game/board/MergeObject.h"
#include "game/board/MergeUIButton.h"
#include "game/progress/CurrencyHandler.h"
#include "game/shell/SceneLoaders.h"
#include "game/tutorials/MergeTutorial.h"
#include "tests/game/tutorials/PlayerFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vantor::Merge::CellsField;
using Vantor::Merge::MergeTutorial;
using Vantor::Merge::MergeUIButton;

namespace {

class MergeTutorialTest : public Testing::PlayerFixture {
 protected:
  // A visit of the board after the start sequence; events before it are forgotten.
  void OpenBoard() {
    if (!runtime->Scenes().SceneCount()) {
      Content::RegisterAll(*runtime);
      StartServices();
      StepSeconds(UntilAdsLoaded);
    }
    ForgetEvents();
    MergeScene::Load(Engine::LoadSceneMode::Single);
    Step(3);
  }
  void OpenBoardAt(int counter, int completedLevels = 1) {
    Engine::Settings::SetInt(MergeTutorial::KEY_TUTORIAL, counter);
    Engine::Settings::SetInt("CompletedLevels", completedLevels);
    OpenBoard();
  }

  bool Shown(const std::string& name) { return Find(name)->ActiveInHierarchy(); }
  bool PictureShown(const std::string& button) {
    return Find(button)->transform().Find("Icon")->gameObject().ActiveInHierarchy();
  }
  // The tutorial's hints still on screen, and any picture the tutorial left over a purchase button.
  std::vector<std::string> TutorialLeftovers() {
    std::vector<std::string> names;
    for (Engine::Transform* hint : Find("TutorialCanvas")->transform().Children())
      if (hint->gameObject().ActiveInHierarchy()) names.push_back(hint->gameObject().Name());
    for (const char* button : {"SwordmanButton", "ArcherButton"})
      for (Engine::Transform* part : Find(button)->transform().Children())
        if (part->gameObject().Name().starts_with("Tutorial") && part->gameObject().ActiveInHierarchy())
          names.push_back(part->gameObject().Name());
    return names;
  }
  std::string HintText(const std::string& name) {
    return Find(name)->GetComponentInChildren<Engine::UI::Text>()->GetText();
  }
  MergeUIButton* Purchase(const std::string& name) { return Get<MergeUIButton>(name); }
  bool BattleInteractable() { return Get<Engine::UI::Button>("BattleButton")->Interactable(); }
  int Counter() const { return Engine::Settings::GetInt(MergeTutorial::KEY_TUTORIAL, 0); }
  // What the file on disk holds: each saved step is flushed at once.
  int CounterOnDisk() {
    Engine::SettingsStore disk(runtime->Config().persistentDataPath);
    return disk.GetInt(MergeTutorial::KEY_TUTORIAL, 0);
  }
  int Balance() const { return CurrencyHandler::Instance()->CurrentMoneyAmount(); }
  CellsField* Field() { return Get<CellsField>("Board"); }
  int Stacks() { return static_cast<int>(Field()->GetMergeObjects().size()); }

  Engine::Vector2 CellOnScreen(int index) {
    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(Field()->Cells()[index]->CentralPoint());
    return {screen.x, screen.y};
  }
  void DragCell(int from, int to) {
    Drag(CellOnScreen(from), CellOnScreen(to));
    Step(2);
  }
};

TEST_F(MergeTutorialTest, FreshInstallGivesTheStartingBalanceAndAsksForAWarrior) {
  OpenBoard();
  EXPECT_EQ(Balance(), 1000);
  EXPECT_EQ(Engine::Settings::GetInt("CurrencyAmount"), 1000);
  EXPECT_FALSE(BattleInteractable());
  EXPECT_TRUE(Field()->IsInTutorial());
  EXPECT_TRUE(Purchase("SwordmanButton")->IsTutorialEnabled());
  EXPECT_FALSE(Shown("ArcherButton"));
  EXPECT_TRUE(Shown("BuyWarriorHint"));
  EXPECT_EQ(HintText("BuyWarriorHint"), "Buy your first warrior");
  EXPECT_FALSE(Shown("BuyCellButton")) << "the cell offer stays hidden while the tutorial runs";
  EXPECT_THAT(Events(), ElementsAre("tutorial_start_1"));
}

TEST_F(MergeTutorialTest, FreshInstallReachesTheBattleInOneVisit) {
  Engine::Settings::SetInt("CompletedLevels", 1);
  OpenBoard();
  Click("SwordmanButton");
  EXPECT_EQ(Counter(), 0) << "step 1 takes two purchases";
  Click("SwordmanButton");
  EXPECT_EQ(Stacks(), 2);
  EXPECT_EQ(Balance(), 1000 - 100 - 150);
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(CounterOnDisk(), 1);
  EXPECT_FALSE(Purchase("SwordmanButton")->IsTutorialEnabled());
  EXPECT_TRUE(Shown("MergeHint"));
  EXPECT_FALSE(Shown("BuyWarriorHint"));

  DragCell(1, 0);
  EXPECT_EQ(Stacks(), 1);
  EXPECT_EQ(Field()->Cells()[0]->MergeObject()->Level(), 2);
  EXPECT_EQ(Counter(), 3);
  EXPECT_EQ(CounterOnDisk(), 3);
  EXPECT_TRUE(BattleInteractable());
  EXPECT_TRUE(Shown("StartBattleHint"));
  EXPECT_THAT(Events(), ElementsAre("tutorial_start_1", "tutorial_end_1", "tutorial_start_2", "tutorial_end_2", "tutorial_start_3"));
}

// When steps 1 and 2 fall in one visit, the clicks of step 1 count towards the merges.
TEST_F(MergeTutorialTest, ClicksOfStepOneCountTowardsTheMerges) {
  OpenBoard();
  auto* tutorial = Get<MergeTutorial>("MergeTutorial");
  tutorial->_mergesCount = 3;
  tutorial->gameObject().SetActive(false);
  tutorial->gameObject().SetActive(true);
  Click("SwordmanButton");
  EXPECT_EQ(Counter(), 0) << "one set of listeners after opening again";
  Click("SwordmanButton");
  DragCell(1, 0);
  EXPECT_EQ(Counter(), 3);
}

// The player leaves after one purchase and comes back: step 1 starts over
// with the starting balance, and the two equal warriors do not merge yet.
TEST_F(MergeTutorialTest, LeavingDuringStepOneStartsItOverAndMergingWaits) {
  OpenBoard();
  Click("SwordmanButton");
  Restart();
  OpenBoard();
  EXPECT_EQ(Balance(), 1000);
  EXPECT_THAT(Events(), ElementsAre("tutorial_start_1"));
  Click("SwordmanButton");
  ASSERT_EQ(Stacks(), 2);
  EXPECT_EQ(Counter(), 0) << "the click count starts again on every visit";

  DragCell(1, 0);
  EXPECT_EQ(Stacks(), 2) << "the drop is refused and the warrior goes back";
  Click("SwordmanButton");
  DragCell(1, 0);
  EXPECT_EQ(Stacks(), 2) << "the third warrior merged with one of the first two";
  EXPECT_EQ(Counter(), 3);
}

// A visit that left in the middle: the merge step starts over, the battle step is counted at once.
TEST_F(MergeTutorialTest, LaterOpeningsResumeTheInterruptedStep) {
  struct Case {
    int counter;
    const char* hint;
    int counterAfter;
    const char* event;
    bool swordmanLocked;
  };
  for (const Case& c :
       {Case{1, "MergeHint", 1, "tutorial_start_2", true}, Case{2, "StartBattleHint", 3, "tutorial_start_3", false}}) {
    SCOPED_TRACE(c.counter);
    Restart();
    OpenBoardAt(c.counter);
    EXPECT_THAT(TutorialLeftovers(), ElementsAre(c.hint));
    EXPECT_EQ(CounterOnDisk(), c.counterAfter);
    EXPECT_EQ(Purchase("SwordmanButton")->IsTutorialEnabled(), !c.swordmanLocked);
    EXPECT_FALSE(Field()->IsInTutorial());
    EXPECT_FALSE(Shown("ArcherButton"));
    EXPECT_THAT(Events(), ElementsAre(c.event));
  }
}

TEST_F(MergeTutorialTest, ArcherStepWaitsForTwoWonLevels) {
  struct Case {
    int completedLevels;
    bool archerStep;
  };
  for (const Case& c : {Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.completedLevels);
    Restart();
    Engine::Settings::SetInt("CurrencyAmount", 1000);  // what two won battles have brought
    OpenBoardAt(3, c.completedLevels);
    EXPECT_EQ(Shown("ArcherButton"), c.archerStep);
    EXPECT_EQ(Shown("BuyArcherHint"), c.archerStep);
    EXPECT_EQ(Shown("SwordmanButton"), !c.archerStep);
    if (!c.archerStep) {
      EXPECT_THAT(TutorialLeftovers(), IsEmpty());
      EXPECT_THAT(Events(), IsEmpty());
      continue;
    }
    EXPECT_EQ(HintText("BuyArcherHint"), "Buy an archer: he strikes from afar");
    Click("ArcherButton");
    EXPECT_EQ(Counter(), 4);
    EXPECT_FALSE(Shown("BuyArcherHint"));
    EXPECT_TRUE(Purchase("SwordmanButton")->IsTutorialEnabled());
    EXPECT_THAT(Events(), ElementsAre("tutorial_start_4", "tutorial_end_4"));
  }
}

// The window ends the step whether the player collects the gift or closes it without.
TEST_F(MergeTutorialTest, GoldStepEndsThroughTheCurrencyButtonAndTheWindowClosing) {
  struct Case {
    const char* closingButton;
    int balance;
  };
  for (const Case& c : {Case{"CloseButton", 0}, Case{"GetButton", 5000}}) {
    SCOPED_TRACE(c.closingButton);
    Restart();
    OpenBoardAt(4);
    EXPECT_EQ(Counter(), 5) << "counted as soon as it is shown";
    EXPECT_EQ(CounterOnDisk(), 5);
    EXPECT_FALSE(Shown("BattleButton"));
    EXPECT_FALSE(Shown("LoadingScreen"));
    EXPECT_FALSE(PictureShown("SwordmanButton"));
    EXPECT_FALSE(PictureShown("ArcherButton"));
    EXPECT_EQ(HintText("GetGoldHint"), "Tap here to get gold");

    Click("CurrencyButton");
    Step(30);
    EXPECT_FALSE(Shown("GetGoldHint"));
    EXPECT_TRUE(Shown("GetGoldHint2"));
    EXPECT_TRUE(Get<RewardWindow>("RewardWindowCanvas")->blackout->ActiveSelf()) << "the content still opens the window";

    Click(c.closingButton);
    Step(30);
    EXPECT_EQ(Balance(), c.balance);
    EXPECT_TRUE(Shown("BattleButton"));
    EXPECT_TRUE(PictureShown("SwordmanButton"));
    EXPECT_TRUE(PictureShown("ArcherButton"));
    EXPECT_THAT(TutorialLeftovers(), IsEmpty());
    std::vector<std::string> events = Events();
    std::erase_if(events, [](const std::string& name) { return !name.starts_with("tutorial_"); });
    EXPECT_THAT(events, ElementsAre("tutorial_start_5", "tutorial_end_5_1", "tutorial_end_5_2"));
  }
}

TEST_F(MergeTutorialTest, OverTutorialOnlyShowsTheCellPurchase) {
  OpenBoardAt(5);
  EXPECT_TRUE(Shown("BuyCellButton"));
  EXPECT_TRUE(Shown("SwordmanButton"));
  EXPECT_TRUE(BattleInteractable());
  EXPECT_TRUE(PictureShown("SwordmanButton"));
  EXPECT_THAT(TutorialLeftovers(), IsEmpty());
  EXPECT_THAT(Events(), IsEmpty());
}

}  // namespace
