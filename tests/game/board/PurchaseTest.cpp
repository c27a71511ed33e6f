/*
 * Drives the board's purchase buttons through clicks, drags and changes of balance, and checks
 * what they show, what they charge and what is saved. A test opens a board with OpenWith, giving
 * the stacks and the balance, acts on it, and then reads labels, button states and SavedBoard().
 * Two parameterised suites build on the same helpers: one swaps in archer templates that cannot be
 * spawned and expects no charge, the other compares all four purchase buttons with a table after a
 * single act.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/Button.h"
#include "game/board/AddNewWarriorButton.h"
#include "game/board/CellBuyHandler.h"
#include "game/board/CellToBuy.h"
#include "game/board/IncreaseWarriorsCountButton.h"
#include "game/board/WarriorsMergeSpawner.h"
#include "game/progress/CurrencyView.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using W = WarriorType;

class PurchaseTest : public Testing::BoardFixture {
 protected:
  bool Usable(const char* button) { return Get<Engine::UI::Button>(button)->Interactable(); }
  // The warrior buttons' labels start with a space, so the expected strings do too: " 100", not
  // "100".
  std::string Price(const char* button) { return Get<Vantor::Merge::MergeUIButton>(button)->Text()->GetText(); }
  // The plus image counts as pulsing while the currency view holds an animation sequence.
  bool PlusPulses() { return static_cast<bool>(Get<CurrencyView>("Currency")->animSequence); }
  // Counts root objects over the loaded scenes. One already marked for destruction counts as gone,
  // so a discarded copy does not depend on when it is really removed; children are not counted.
  size_t SceneObjects() const {
    size_t count = 0;
    for (Engine::Scene* scene : runtime->LoadedScenes())
      for (const Engine::GameObject* root : scene->RootObjects()) count += root->IsDestroyPending() ? 0 : 1;
    return count;
  }
  // Every starting cell taken by a level-1 swordsman.
  static std::vector<MergeUnitData> FullBoard() {
    // The record's numbers are cell, level and amount, in that order, so each cell from 0 up gets
    // one level-1 unit.
    std::vector<MergeUnitData> records;
    for (int cell = 0; cell < StartingCells; ++cell) records.emplace_back(cell, 1, 1, W::Swordman);
    return records;
  }
};

TEST_F(PurchaseTest, TheLastAffordableSwordsmanGoesOnTheFirstFreeCellAndSwitchesTheButtonOff) {
  // The archer holds cell 0, so the first free cell is 1. The balance of 100 pays the first price
  // exactly and leaves 0 against the next price, 150.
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

TEST_F(PurchaseTest, AFullBoardKeepsTheWarriorButtonsOffWhateverTheBalance) {
  // With 1000 in hand and a price of 100, only the missing free cell can keep the buttons off.
  OpenWith(FullBoard(), 1000);
  EXPECT_FALSE(Usable("SwordmanButton"));
  EXPECT_FALSE(Usable("ArcherButton"));
  EXPECT_FALSE(PlusPulses()) << "money is not what is short";
  // A change of balance makes the buttons judge themselves again, and the full board must still
  // win.
  Currency().IncreaseCurrencyAmount(1);
  EXPECT_FALSE(Usable("SwordmanButton")) << "a click would buy nothing";
  // The tutorial's unlock makes a button usable at once; without a free cell its click still buys nothing.
  auto* button = Get<Vantor::Merge::MergeUIButton>("SwordmanButton");
  button->SetButtonTutorialState(true);
  int clicks = 0;
  // The counter proves that the click got through; without it an unchanged balance could just mean
  // a dead button.
  button->ButtonClickCallback.Add([&] { clicks += 1; });
  ClickButton("SwordmanButton");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Currency().CurrentMoneyAmount(), 1001) << "nothing bought without a free cell";
}

TEST_F(PurchaseTest, TooLittleMoneyForAnArcherPulsesThePlusImage) {
  // One earlier archer purchase puts the archer at 100 + 50 = 150, so a balance of 120 lies
  // between the two prices. The empty board rules out a missing cell as the reason.
  Engine::Settings::SetInt("UpgradeUnitAmountLevel", 1);
  OpenWith({}, 120);
  EXPECT_FALSE(Usable("ArcherButton"));
  EXPECT_TRUE(Usable("SwordmanButton"));
  EXPECT_TRUE(PlusPulses());
}

TEST_F(PurchaseTest, TheUnitAmountButtonNeedsAStackThatCanGrow) {
  // Five units already make a full stack, so no stack here is left to grow.
  OpenWith({{0, 1, 5, W::Swordman}}, 1000);
  EXPECT_FALSE(Usable("UnitAmountButton")) << "a full stack cannot grow, whatever the balance";
  // The archers on cell 1 are full, which leaves the four swordsmen on cell 0 as the only stack to
  // grow.
  OpenWith({{0, 1, 4, W::Swordman}, {1, 1, 5, W::Archer}}, 100);
  EXPECT_TRUE(Usable("UnitAmountButton"));
  ClickButton("UnitAmountButton");
  // Growth doubles the amount and does not clamp it: 4 becomes 8, although a stack is full from 5
  // on.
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
  // Both the money and the board are touched after the lock. With 1050 against a price of 100 and
  // free cells, only the lock can hold the button off.
  Currency().IncreaseCurrencyAmount(50);
  DragCell(0, 1);
  EXPECT_FALSE(Usable("SwordmanButton"));
  EXPECT_FALSE(animator->GetBool(Vantor::Merge::MergeUIButton::EnabledAnimationTrigger));
  Engine::Settings::SetInt("CurrencyAmount", 0);
  OpenWith({}, 0);
  // The board was opened anew, so the button is looked up again instead of using the pointer from
  // the earlier one.
  button = Get<Vantor::Merge::MergeUIButton>("SwordmanButton");
  button->SetButtonTutorialState(true);
  EXPECT_TRUE(Usable("SwordmanButton")) << "unlocking makes it usable even with too little money";
}

// An archer template that cannot become a stack on the board.
struct BrokenTemplateCase {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  const char* archerTemplate;
};

class BrokenTemplateTest : public PurchaseTest, public ::testing::WithParamInterface<BrokenTemplateCase> {};

TEST_P(BrokenTemplateTest, ChargesNothingForAWarriorThatCannotBeMade) {
  // Throws after the new object has been handed to the builder, so a half-made copy exists that
  // has to be removed. Only the case naming this template uses it.
  runtime->Templates().Register("FailingBuilder", [](Engine::GameObject&) {
    throw Engine::ArgumentException("the model is missing");
  });
  OpenWith({{0, 1, 1, W::Swordman}}, 100);
  // Replaced after OpenWith, since the spawner is found in the opened board, and before the click
  // that reads it.
  runtime->FindObjectOfType<Vantor::Merge::WarriorsMergeSpawner>()->_archer = GetParam().archerTemplate;
  const size_t objectsBefore = SceneObjects();
  // Must exist before the click to catch the message, which is the same for all three kinds of
  // failure.
  Engine::LogCapture log;
  ClickButton("ArcherButton");
  Step();
  EXPECT_TRUE(log.Contains("Warrior must have MergeObject component!"));
  EXPECT_EQ(Currency().CurrentMoneyAmount(), 100);
  EXPECT_EQ(Currency().CurrentArcherCost(), 100) << "the price level did not move";
  EXPECT_EQ(Engine::Settings::GetInt("UpgradeUnitAmountLevel"), 0);
  EXPECT_EQ(StackOn(1), nullptr);
  EXPECT_EQ(SavedBoard(), (std::vector<MergeUnitData>{{0, 1, 1, W::Swordman}}));
  EXPECT_EQ(SceneObjects(), objectsBefore) << "no broken copy is left behind";
  // The untouched 100 pays for exactly one swordsman, so a balance of 0 shows that the failure
  // blocked nothing else.
  ClickButton("SwordmanButton");
  EXPECT_EQ(Currency().CurrentMoneyAmount(), 0) << "the other kind is still for sale";
}

INSTANTIATE_TEST_SUITE_P(Board, BrokenTemplateTest,
                         ::testing::Values(BrokenTemplateCase{"NoSuchTemplate", "NoSuchTemplate"},
                                           BrokenTemplateCase{"NoMergeObject", "Cell"},
                                           BrokenTemplateCase{"BuilderFails", "FailingBuilder"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PurchaseTest, ARefusedPaymentLeavesNoWarriorBehind) {
  OpenWith({}, 0);
  const size_t objectsBefore = SceneObjects();
  // Calls the spawner directly with a payment that refuses. Whatever it made before asking must be
  // gone: no stack on cell 0 and no extra root object.
  runtime->FindObjectOfType<Vantor::Merge::WarriorsMergeSpawner>()->SpawnNewWarrior(
      Vantor::Fight::TypeWarrior::SwordMan, [] { return false; });
  Step();
  EXPECT_EQ(StackOn(0), nullptr);
  EXPECT_EQ(SceneObjects(), objectsBefore);
}

// What a purchase button shows: its price label, and whether it takes a click.
struct Face {
  std::string price;
  bool usable;
  bool operator==(const Face&) const = default;
};
// GoogleTest finds this by argument type and prints a mismatch as "' 150' off" instead of raw
// bytes.
void PrintTo(const Face& face, std::ostream* out) { *out << "'" << face.price << "' " << (face.usable ? "on" : "off"); }

// The table fills these by position, so a new order here would silently swap the expectations.
struct Faces {
  Face swordsman;
  Face archer;
  Face units;
  Face cell;
};

enum class Act { BuySwordsman, BuyArcher, BuyUnits, BuyCell, Reward, Refund };

// A board, a balance, one thing that happens to them, and then what every
// purchase button must show: the price a click would pay, and on exactly when
// a click would buy. Prices with the defaults: 100 + 50 per purchase.
struct TruthCase {
  const char* name;
  int stacks;  // level-1 swordsmen of one unit on the first cells
  int balance;
  Act act;
  Faces faces;
};

class PurchaseButtonTruthTest : public PurchaseTest, public ::testing::WithParamInterface<TruthCase> {
 protected:
  static constexpr int RewardGold = 100;

  void Apply(Act act) {
    switch (act) {
      case Act::BuySwordsman: return ClickButton("SwordmanButton");
      case Act::BuyArcher: return ClickButton("ArcherButton");
      case Act::BuyUnits: return ClickButton("UnitAmountButton");
      case Act::BuyCell: return ClickButton("BuyCellButton");
      case Act::Reward: return Currency().IncreaseCurrencyAmount(RewardGold);
      // Needs a stack on cell 1, so a refund case must start with at least two stacks.
      case Act::Refund: return DragCell(1, TrashIndex);
    }
  }
  // A button that takes no click must look it: the dimmed icon and the animator's flag agree.
  Face WarriorBoardFace(const char* name) {
    // Reads the usable flag once and holds both the icon's colour and the animator's flag against
    // it.
    auto* button = Get<Engine::UI::Button>(name);
    const Engine::UI::ButtonColors colors = button->Colors();
    const bool usable = button->Interactable();
    EXPECT_EQ(Get<Engine::UI::Image>(std::string(name))->transform().Find("Icon")->gameObject()
                  .GetComponent<Engine::UI::Image>()->GetColor(),
              usable ? colors.normalColor : colors.disabledColor)
        << name;
    EXPECT_EQ(Get<Engine::Animator>(name)->GetBool(Vantor::Merge::MergeUIButton::EnabledAnimationTrigger), usable)
        << name;
    return {Price(name), usable};
  }
  Face CellOfferFace() {
    // Looked up after the act, so once a cell has been bought this is the next offer, at 150.
    const Vantor::Merge::CellToBuy* offer = runtime->FindObjectOfType<Vantor::Merge::CellBuyHandler>()->CurrentCellToBuy();
    return {offer->_text->GetText(), offer->_buyCellButton->Interactable()};
  }
};

TEST_P(PurchaseButtonTruthTest, EveryButtonShowsThePriceItWouldPayAndIsOnExactlyWhenItWouldBuy) {
  std::vector<MergeUnitData> records;
  for (int cell = 0; cell < GetParam().stacks; ++cell) records.emplace_back(cell, 1, 1, W::Swordman);
  OpenWith(records, GetParam().balance);
  Apply(GetParam().act);
  const Faces& expected = GetParam().faces;
  EXPECT_EQ(WarriorBoardFace("SwordmanButton"), expected.swordsman);
  EXPECT_EQ(WarriorBoardFace("ArcherButton"), expected.archer);
  EXPECT_EQ(WarriorBoardFace("UnitAmountButton"), expected.units);
  EXPECT_EQ(CellOfferFace(), expected.cell);
}

// The board's twelve starting cells, all taken or all but one.
constexpr int FullBoard = 12;
// Eleven stacks, so a single purchase fills the board. Out here FullBoard is the number; inside
// the fixtures the same name finds the member function.
constexpr int OneCellFree = FullBoard - 1;

// Buying from 220 leaves 120, enough for 100 but not for 150. Archers and units share one price
// level, so buying either raises both. A cell bought from 150 leaves 50, too little for anything.
// The refund of 75 lifts 30 to 105. With the last cell taken, 400 remain, yet both warrior buttons
// go off while units and the cell stay on.
INSTANTIATE_TEST_SUITE_P(
    Board, PurchaseButtonTruthTest,
    ::testing::Values(
        TruthCase{"SwordsmanPurchase", 2, 220, Act::BuySwordsman,
                  {{" 150", false}, {" 100", true}, {" 100", true}, {"100", true}}},
        TruthCase{"ArcherPurchaseRaisesTheUnitPrice", 2, 220, Act::BuyArcher,
                  {{" 100", true}, {" 150", false}, {" 150", false}, {"100", true}}},
        TruthCase{"UnitPurchaseRaisesTheArcherPrice", 2, 220, Act::BuyUnits,
                  {{" 100", true}, {" 150", false}, {" 150", false}, {"100", true}}},
        TruthCase{"CellPurchaseLeavesTooLittleForAnything", 2, 150, Act::BuyCell,
                  {{" 100", false}, {" 100", false}, {" 100", false}, {"150", false}}},
        TruthCase{"RewardCoversEveryPrice", 2, 50, Act::Reward,
                  {{" 100", true}, {" 100", true}, {" 100", true}, {"100", true}}},
        TruthCase{"RefundCoversEveryPrice", 2, 30, Act::Refund,
                  {{" 100", true}, {" 100", true}, {" 100", true}, {"100", true}}},
        TruthCase{"TheLastFreeCellTakenSwitchesBothWarriorButtonsOff", OneCellFree, 500, Act::BuySwordsman,
                  {{" 150", false}, {" 100", false}, {" 100", true}, {"100", true}}},
        TruthCase{"ARewardOnAFullBoardBuysNoWarrior", FullBoard, 50, Act::Reward,
                  {{" 100", false}, {" 100", false}, {" 100", true}, {"100", true}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
