// What the board shows a player about their actions: the unit count of each
// stack, the balance changes floating from the coin counter, prices the
// balance does not cover, and the pictures of locked purchase buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/board/BalanceChangeLabels.h"
#include "game/board/PriceLook.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Testing::BoardFixture;
using W = WarriorType;

class BoardFeedbackTest : public BoardFixture {
 protected:
  static std::string UnitsText(const Vantor::Merge::MergeObject& stack) {
    const Engine::Transform* units = BadgePanel(stack).transform().Find("Count")->Find("Units");
    return units->gameObject().GetComponent<Engine::UI::Text>()->GetText();
  }
  // The floating label, while there is one.
  Engine::UI::Text* BalanceChange() const {
    for (auto* text : runtime->FindObjectsOfType<Engine::UI::Text>())
      if (text->gameObject().Name() == "BalanceChange" && !text->gameObject().IsDestroyPending()) return text;
    return nullptr;
  }
};

TEST_F(BoardFeedbackTest, EachStackShowsItsUnitCountAndTheCountFollowsAnAmountPurchase) {
  OpenWith({{0, 1, 2, W::Swordman}, {4, 2, 5, W::Archer}}, 1000);
  EXPECT_EQ(UnitsText(*StackOn(0)), "x2");
  EXPECT_EQ(UnitsText(*StackOn(4)), "x5");
  ClickButton("UnitAmountButton");  // only the swordsmen are below their maximum
  EXPECT_EQ(UnitsText(*StackOn(0)), "x4");
}

TEST_F(BoardFeedbackTest, APurchaseFloatsItsPriceFromTheCounterAndTheLabelGoes) {
  OpenWith({}, 500);
  ASSERT_EQ(BalanceChange(), nullptr) << "opening the board changes no balance";
  ClickButton("SwordmanButton");
  ASSERT_NE(BalanceChange(), nullptr);
  EXPECT_EQ(BalanceChange()->GetText(), "-100");
  Step(90);
  EXPECT_EQ(BalanceChange(), nullptr);
}

TEST_F(BoardFeedbackTest, ARefundFloatsAsAGain) {
  OpenWith({{2, 1, 1, W::Swordman}}, 0);
  DragCell(2, TrashIndex);
  ASSERT_NE(BalanceChange(), nullptr);
  EXPECT_EQ(BalanceChange()->GetText(), "+" + std::to_string(Currency().CurrentMoneyAmount()));
}

struct PriceCase {
  const char* name;
  int balance;
  bool covered;
};

class PriceLookTest : public BoardFixture, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceLookTest, APriceTheBalanceDoesNotCoverIsInTheWarningColourAndItsLockedPictureFades) {
  OpenWith({}, GetParam().balance);
  Step();
  for (const char* name : {"SwordmanButton", "ArcherButton"}) {
    SCOPED_TRACE(name);
    auto* look = Get<Vantor::Merge::PriceLook>(name);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->_label->GetColor(), GetParam().covered ? look->_affordableColor : look->_unaffordableColor);
    EXPECT_EQ(Engine::UI::CanvasGroup::AlphaOf(look->transform().Find("Icon")->gameObject()),
              GetParam().covered ? 1.0f : look->_lockedPictureAlpha);
  }
}

INSTANTIATE_TEST_SUITE_P(Balances, PriceLookTest,
                         ::testing::Values(PriceCase{"Short", 99, false}, PriceCase{"Exact", 100, true},
                                           PriceCase{"Plenty", 5000, true}),
                         Testing::ByName());

TEST(BalanceChangeTextTest, SignsEveryChange) {
  EXPECT_EQ(Vantor::Merge::BalanceChangeLabels::TextFor(50), "+50");
  EXPECT_EQ(Vantor::Merge::BalanceChangeLabels::TextFor(-100), "-100");
  EXPECT_EQ(Vantor::Merge::BalanceChangeLabels::TextFor(0), "");
}

}  // namespace

namespace {

// A board left alone only bobs and pulses, so the window may slow down; the battle never does.
TEST_F(BoardFeedbackTest, TheBoardLetsAnIdleWindowSlowDownAndLeavingItTakesThatBack) {
  EXPECT_GT(runtime->IdleFrameRate(), 0);
  runtime->Scenes().LoadScene("FightScene");
  Step(3);
  EXPECT_EQ(runtime->IdleFrameRate(), 0);
}

}  // namespace
