#include <gtest/gtest.h>

#include "game/battle/CarriedStacksReceiver.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using W = WarriorType;

class BattleButtonTest : public Testing::BoardFixture {};

TEST_F(BattleButtonTest, CarriesTheBoardsStacksIntoTheBattleAsItsArgument) {
  OpenWith({{5, 2, 4, W::Archer}, {1, 1, 3, W::Swordman}});
  std::vector<Vantor::Merge::MergeObject*> onBoard = Field().GetMergeObjects();
  ClickButton("BattleButton");
  Step();
  ASSERT_EQ(runtime->ActiveScene().Name(), FightScene::Name);
  auto* receiver = runtime->FindObjectOfType<Vantor::Fight::CarriedStacksReceiver>();
  ASSERT_NE(receiver, nullptr);
  const MergeObjectList& list = receiver->Received();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  for (size_t i = 0; i < onBoard.size(); ++i) {
    EXPECT_EQ((*list)[i].Get(), onBoard[i]) << "the board's own stacks, in cell order";
    EXPECT_EQ(onBoard[i]->transform().Position(), (Engine::Vector3{-10000, -10000, -10000}));
    EXPECT_EQ(onBoard[i]->gameObject().GetScene(), &runtime->ActiveScene()) << "they go with the battle scene";
    EXPECT_FALSE(BadgePanel(*onBoard[i]).ActiveSelf()) << "the level badge is hidden in battle";
  }
  EXPECT_EQ(Get<Engine::UI::Text>("CarriedStacks")->GetText(), "2");
}

TEST_F(BattleButtonTest, TheBoardComesBackFromTheSaveFileAndNoStackIsLeftOver) {
  OpenWith({{0, 3, 2, W::Archer}});
  ClickButton("BattleButton");
  ASSERT_EQ(runtime->ActiveScene().Name(), FightScene::Name);
  ClickButton("BackToBoardButton");
  Step(2);
  ASSERT_EQ(runtime->ActiveScene().Name(), MergeScene::Name);
  EXPECT_EQ(runtime->FindObjectsOfType<Vantor::Merge::MergeObject>().size(), 1u);
  ASSERT_NE(StackOn(0), nullptr);
  EXPECT_EQ(StackOn(0)->Level(), 3);
}

TEST_F(BattleButtonTest, AnEmptyBoardOpensTheBattleWithAnEmptyList) {
  ClickButton("BattleButton");
  auto* receiver = runtime->FindObjectOfType<Vantor::Fight::CarriedStacksReceiver>();
  ASSERT_NE(receiver, nullptr);
  ASSERT_TRUE(receiver->Received());
  EXPECT_TRUE(receiver->Received()->empty());
}

}  // namespace
