/*
 * Presses the battle button on a filled and on an empty board and checks what the next scene
 * holds. The stacks themselves travel into the battle, where the spawner lists their warriors as
 * reserves by kind. The way back does not use them: the board is built again from the save file.
 * With no stacks the scene stays and a hint shows for a while.
 */
#include <gtest/gtest.h>

#include "engine/core/SettingsStore.h"
#include "game/battle/BattleSceneLoad.h"
#include "game/battle/WarriorsFightSpawner.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using W = WarriorType;

class BattleButtonTest : public Testing::BoardFixture {
 protected:
  // Looked up afresh on each call and dereferenced unchecked, so it may only be used once the
  // battle scene is open.
  Vantor::Fight::WarriorsFightSpawner& Spawner() const {
    return *runtime->FindObjectOfType<Vantor::Fight::WarriorsFightSpawner>();
  }
  size_t Reserve(W kind) const { return Spawner().ReserveOf(kind).size(); }
  std::string Label(const std::string& element, const std::string& label) const {
    return Find(element)->transform().Find(label)->gameObject().GetComponent<Engine::UI::Text>()->GetText();
  }
};

TEST_F(BattleButtonTest, CarriesTheBoardsStacksIntoTheBattleAsItsReserves) {
  OpenWith({{5, 2, 4, W::Archer}, {1, 1, 3, W::Swordman}});
  // Taken before the click, so the battle can be checked for these very objects and not just for
  // equal ones.
  std::vector<Vantor::Merge::MergeObject*> onBoard = Field().GetMergeObjects();
  ClickButton("BattleButton");
  Step();
  ASSERT_EQ(runtime->ActiveScene().Name(), FightScene::Name);
  for (Vantor::Merge::MergeObject* stack : onBoard) {
    EXPECT_EQ(stack->transform().Position(), (Engine::Vector3{-10000, -10000, -10000}));
    EXPECT_EQ(stack->gameObject().GetScene(), &runtime->ActiveScene()) << "they go with the battle scene";
    EXPECT_FALSE(BadgePanel(*stack).ActiveSelf()) << "the level badge is hidden in battle";
  }
  // Cell order puts the swordsman (cell 1) before the archer (cell 5).
  ASSERT_EQ(Reserve(W::Swordman), 3u);
  ASSERT_EQ(Reserve(W::Archer), 4u);
  EXPECT_EQ(Spawner().ReserveOf(W::Swordman).front().Get(), onBoard[0]->Warrior());
  EXPECT_EQ(Spawner().ReserveOf(W::Archer).front().Get(), onBoard[1]->Warrior());
  EXPECT_EQ(Label("ArchersButton", "Count"), "x 4");
}

TEST_F(BattleButtonTest, TheBoardComesBackFromTheSaveFileAndNoStackIsLeftOver) {
  OpenWith({{0, 3, 2, W::Archer}});
  ClickButton("BattleButton");
  ASSERT_EQ(runtime->ActiveScene().Name(), FightScene::Name);
  // As the end screen's next button leaves the battle.
  Reopen();
  ASSERT_EQ(runtime->ActiveScene().Name(), MergeScene::Name);
  // Exactly one: a stack carried into the battle and still alive would be counted beside the one
  // loaded from the file.
  EXPECT_EQ(runtime->FindObjectsOfType<Vantor::Merge::MergeObject>().size(), 1u);
  ASSERT_NE(StackOn(0), nullptr);
  EXPECT_EQ(StackOn(0)->Level(), 3);
}

TEST_F(BattleButtonTest, AnEmptyBoardStaysOnTheBoardAndSaysWhyForAMoment) {
  // Nothing is opened first, so this is the board as the fixture's set-up leaves it.
  ClickButton("BattleButton");
  Step(2);
  EXPECT_EQ(runtime->ActiveScene().Name(), MergeScene::Name) << "a battle with nobody to send could never end";
  Engine::GameObject* hint = Find("EmptyBoardHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->ActiveSelf());
  EXPECT_EQ(Label("EmptyBoardHint", "Text"), "Buy some warriors for the battle first");
  EXPECT_FALSE(Find("LoadingScreen")->ActiveSelf());
  // At 60 frames a second, 130 frames are a little over two seconds.
  Step(130);
  EXPECT_FALSE(hint->ActiveSelf()) << "the hint goes after two seconds";

  OpenWith({{0, 1, 1, W::Swordman}});
  ClickButton("BattleButton");
  EXPECT_EQ(runtime->ActiveScene().Name(), FightScene::Name) << "one stack is enough";
}

}  // namespace
