// Which castle of the list a level gets: its own entry while the list lasts,
// then a fresh draw from the start index on at every battle.
#include <gtest/gtest.h>

#include <set>

#include "game/battle/BattleSceneLoad.h"
#include "tests/game/GameFixture.h"

namespace {

using Vantor::Fight::BattleSceneLoad;

class CastleChoiceTest : public Testing::GameFixture {
 protected:
  std::set<int> Draws(int level, int count, int startIndex) {
    std::set<int> seen;
    for (int battle = 0; battle < 200; ++battle) seen.insert(BattleSceneLoad::CastleIndexForLevel(level, count, startIndex));
    return seen;
  }
};

TEST_F(CastleChoiceTest, ALevelWithinTheListGetsItsOwnEntry) {
  EXPECT_EQ(BattleSceneLoad::CastleIndexForLevel(1, 5, 1), 0);
  EXPECT_EQ(BattleSceneLoad::CastleIndexForLevel(3, 5, 1), 2);
  EXPECT_EQ(BattleSceneLoad::CastleIndexForLevel(5, 5, 3), 4) << "the start index only matters past the list";
}

TEST_F(CastleChoiceTest, PastTheListEveryEntryFromTheStartIndexOnIsDrawn) {
  EXPECT_EQ(Draws(6, 5, 1), (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Draws(6, 5, 3), (std::set<int>{2, 3, 4}));
  EXPECT_EQ(Draws(40, 5, 5), (std::set<int>{4}));
}

}  // namespace
