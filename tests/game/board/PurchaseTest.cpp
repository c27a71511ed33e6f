#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "game/board/AddNewWarriorButton.h"
#include "game/board/IncreaseWarriorsCountButton.h"
#include "game/progress/CurrencyView.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using W = WarriorType;

class PurchaseTest : public Testing::BoardFixture {
 protected:
  bool Usable(const char* button) { return Get<Engine::UI::Button>(button)->Interactable(); }
  std::string Price(const char* button) { return Get<Vantor::Merge::MergeUIButton>(button)->Text()->GetText(); }
  bool PlusPulses() { return static_cast<bool>(Get<CurrencyView>("Currency")->animSequence); }
  // Every starting cell taken by a level-1 swordsman.
  static std::vector<MergeUnitData> FullBoard() {
    std::vector<MergeUnitData> records;
    for (int cell = 0; cell < StartingCells; ++cell) records.emplace_back(cell, 1, 1, W::Swordman);
    return records;
  }
};

TEST_F(PurchaseTest, TheLastAffordableSwordsmanGoesOnTheFirstFreeCellAndSwitchesTheButtonOff) {
  OpenWith({{0, 1, 1, W::Archer}}, 100);
  EXPECT_TRUE(Usable("SwordmanButton"));
  EXPECT_EQ(Price("SwordmanButton"), " 100");
  ClickButton("SwordmanButton");
  EXPECT_EQ(Currency().CurrentMoneyAmount(), 0);
  ASSERT_NE(StackOn(1), nullptr);
  EXPECT_EQ(StackOn(1)->WarriorType(), W::Swordman);
  EXPECT_EQ(Price("SwordmanButton"), " 150");
  EXPECT_FALSE(Usable("SwordmanButton"));
  EXPECT_EQ(SavedBoard(), (std::vector<MergeUnitData>{{0, 1, 1, W::Archer}, {1, 1, 1, W::Swordman}}));
}

TEST_F(PurchaseTest, AFullBoardSwitchesTheWarriorButtonsOffUntilTheBalanceChanges) {
  OpenWith(FullBoard(), 1000);
  EXPECT_FALSE(Usable("SwordmanButton"));
  EXPECT_FALSE(Usable("ArcherButton"));
  EXPECT_FALSE(PlusPulses()) << "money is not what is short";
  // A change of the balance judges the buttons as if a cell were free.
  Currency().IncreaseCurrencyAmount(1);
  EXPECT_TRUE(Usable("SwordmanButton"));
  int clicks = 0;
  Get<Vantor::Merge::MergeUIButton>("SwordmanButton")->ButtonClickCallback.Add([&] { clicks += 1; });
  ClickButton("SwordmanButton");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Currency().CurrentMoneyAmount(), 1001) << "nothing bought without a free cell";
}

TEST_F(PurchaseTest, TooLittleMoneyForAnArcherPulsesThePlusImage) {
  Engine::Settings::SetInt("UpgradeUnitAmountLevel", 1);
  OpenWith({}, 120);
  EXPECT_FALSE(Usable("ArcherButton"));
  EXPECT_TRUE(Usable("SwordmanButton"));
  EXPECT_TRUE(PlusPulses());
}

TEST_F(PurchaseTest, TheUnitAmountButtonNeedsAStackThatCanGrow) {
  OpenWith({{0, 1, 5, W::Swordman}}, 1000);
  EXPECT_FALSE(Usable("UnitAmountButton")) << "a full stack cannot grow, whatever the balance";
  OpenWith({{0, 1, 4, W::Swordman}, {1, 1, 5, W::Archer}}, 100);
  EXPECT_TRUE(Usable("UnitAmountButton"));
  ClickButton("UnitAmountButton");
  EXPECT_EQ(StackOn(0)->Amount(), 8) << "doubled past the maximum";
  EXPECT_EQ(Currency().CurrentMoneyAmount(), 0);
  EXPECT_EQ(Price("UnitAmountButton"), " 150");
  EXPECT_EQ(Currency().CurrentArcherCost(), 150) << "priced and counted with the archer";
  EXPECT_FALSE(Usable("UnitAmountButton"));
  EXPECT_EQ(SavedBoard(), (std::vector<MergeUnitData>{{0, 1, 8, W::Swordman}, {1, 1, 5, W::Archer}}));
}

TEST_F(PurchaseTest, TheTutorialLockOutranksEveryReEvaluation) {
  OpenWith({}, 1000);
  auto* button = Get<Vantor::Merge::MergeUIButton>("SwordmanButton");
  auto* animator = Get<Engine::Animator>("SwordmanButton");
  button->SetButtonTutorialState(false);
  Currency().IncreaseCurrencyAmount(50);
  DragCell(0, 1);
  EXPECT_FALSE(Usable("SwordmanButton"));
  EXPECT_FALSE(animator->GetBool(Vantor::Merge::MergeUIButton::EnabledAnimationTrigger));
  Engine::Settings::SetInt("CurrencyAmount", 0);
  OpenWith({}, 0);
  button = Get<Vantor::Merge::MergeUIButton>("SwordmanButton");
  button->SetButtonTutorialState(true);
  EXPECT_TRUE(Usable("SwordmanButton")) << "unlocking makes it usable even with too little money";
}

}  // namespace
