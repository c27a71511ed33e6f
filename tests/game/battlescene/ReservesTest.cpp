// What the board's stacks become in the battle: one reserve per kind, a stack
// counted once per unit except an elephant, which is one beast whatever its
// count; the buttons of the kinds with nobody to send are hidden.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/battle/WarriorsFightSpawner.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/CaseName.h"

namespace {

using W = WarriorType;

struct ReservesCase {
  std::string name;
  std::vector<MergeUnitData> board;
  std::array<size_t, 4> reserves;  // archers, swordsmen, giants, elephants
};

class ReservesTest : public Testing::BoardFixture, public ::testing::WithParamInterface<ReservesCase> {};

TEST_P(ReservesTest, EachKindGetsItsReserveAndAnEmptyKindNoButton) {
  OpenWith(GetParam().board);
  ClickButton("BattleButton");
  Step();
  ASSERT_EQ(runtime->ActiveScene().Name(), FightScene::Name);
  const auto& spawner = *runtime->FindObjectOfType<Vantor::Fight::WarriorsFightSpawner>();
  const std::array<W, 4> kinds{W::Archer, W::Swordman, W::Giant, W::Elephant};
  const std::array<const char*, 4> buttons{"ArchersButton", "SwordmansButton", "GiantsButton", "ElephantsButton"};
  for (size_t i = 0; i < kinds.size(); ++i) {
    const size_t expected = GetParam().reserves[i];
    EXPECT_EQ(spawner.ReserveOf(kinds[i]).size(), expected) << buttons[i];
    EXPECT_EQ(Find(buttons[i])->ActiveSelf(), expected > 0) << buttons[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ReservesTest,
    ::testing::Values(
        ReservesCase{"ArchersByUnitElephantOnce",
                     {{0, 1, 4, W::Archer}, {1, 1, 4, W::Elephant}, {2, 1, 1, W::Swordman}},
                     {4, 1, 0, 1}},
        ReservesCase{"TwoElephantsAreTwo", {{0, 1, 3, W::Elephant}, {3, 2, 1, W::Elephant}}, {0, 0, 0, 2}},
        ReservesCase{"StacksOfAKindAddUp", {{0, 1, 2, W::Giant}, {4, 2, 3, W::Giant}, {5, 4, 2, W::Swordman}},
                     {0, 2, 5, 0}}),
    Testing::ByName{});

}  // namespace
