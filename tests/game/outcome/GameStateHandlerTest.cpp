/*
 * Puts the outcome handler through wins and losses by invoking the castle's and the spawner's
 * death events or by dealing real damage, then compares the announced amounts, the balance and the
 * stored level keys. The table of cases covers single outcomes; the tests on the plain fixture
 * cover a second, opposite outcome, the bounty formula, refused arguments and the level loop. A
 * stored level is always written before MakeHandler, so that the new handler starts from it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/progress/CurrencyPrefs.h"
#include "tests/game/outcome/OutcomeFixture.h"
#include "tests/support/CaseName.h"

namespace Testing {
namespace {

using Prefs::LevelLoadPrefs;

enum class Outcome { Won, Lost };

struct OutcomeCase {
  const char* name;
  std::vector<int> bountyList;
  int storedLevel;  // 0: nothing stored yet
  int castleDamage;
  Outcome outcome;
  // Expected both as the single amount announced and as the growth of the balance.
  int granted;
  int completedLevelsAfter;
};

void PrintTo(const OutcomeCase& test, std::ostream* out) { *out << test.name; }

// Adds the parameter to the fixture by a second base, so that OutcomeFixture itself stays usable
// for the tests without one.
class OutcomeTest : public OutcomeFixture, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeTest, TheOutcomeMovesTheLevelKeysOnAndGrantsItsCurrencyOnce) {
  const OutcomeCase& test = GetParam();
  // With 0 the key stays unset, which Stored reads as level 1.
  if (test.storedLevel > 0) Engine::Settings::SetInt(LevelLoadPrefs::CompletedLevels, test.storedLevel);
  MakeHandler(test.bountyList);
  const int balanceBefore = Balance();
  // The damage has to stay below the castle's 100 health, or the castle would fall before the
  // outcome under test.
  if (test.castleDamage > 0) castle->TakeDamageWithAnimation(test.castleDamage);

  // The same end is announced twice; the second must not pay, announce or move a level again, so
  // the checks below expect one entry and one grant.
  for (int repeat = 0; repeat < 2; ++repeat) {
    if (test.outcome == Outcome::Won)
      castle->Died.Invoke();
    else
      spawner->PlayerWarriorsDied.Invoke();
  }

  EXPECT_EQ(test.outcome == Outcome::Won ? won : failed, std::vector<int>{test.granted});
  EXPECT_TRUE((test.outcome == Outcome::Won ? failed : won).empty());
  EXPECT_EQ(Balance() - balanceBefore, test.granted);
  EXPECT_EQ(Stored(LevelLoadPrefs::CompletedLevels), test.completedLevelsAfter);
  // Moves from 1 to 2 after a loss as well, unlike CompletedLevels, which only a win raises.
  EXPECT_EQ(Stored(LevelLoadPrefs::LevelCount), 2);
  EXPECT_TRUE(handler->LevelCompleted());
  EXPECT_EQ(handler->_winSound->IsPlaying(), test.outcome == Outcome::Won);
  EXPECT_EQ(handler->_failSound->IsPlaying(), test.outcome == Outcome::Lost);
}

// FirstWin moves from level 1 to 2 and pays the second entry, 200. WinPastTheList reaches level 4,
// one past the list: 300 + 1000 = 1300. An untouched castle pays a tenth of 100, and 60 damage of
// 100 pays 300 * 0.6 = 180. The halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes
// 14.
INSTANTIATE_TEST_SUITE_P(
    Battles, OutcomeTest,
    ::testing::Values(
        // A win pays the bounty of the level now ahead.
        OutcomeCase{"FirstWin", {100, 200, 300}, 0, 0, Outcome::Won, 200, 2},
        OutcomeCase{"WinPastTheList", {100, 200, 300}, 3, 0, Outcome::Won, 1300, 4},
        // A loss pays the share destroyed of the level just lost, or at least a tenth of it.
        OutcomeCase{"LossWithTheCastleUntouched", {100, 200, 300}, 0, 0, Outcome::Lost, 10, 1},
        OutcomeCase{"LossWithTheCastleAt40Percent", {100, 200, 300}, 3, 60, Outcome::Lost, 180, 3},
        OutcomeCase{"LossHalfRoundsDownToEven", {25}, 0, 50, Outcome::Lost, 12, 1},
        OutcomeCase{"LossHalfRoundsUpToEven", {27}, 0, 50, Outcome::Lost, 14, 1}),
    ByName());

TEST_F(OutcomeFixture, TheCastleFallingAfterTheLossChangesNothing) {
  MakeHandler();
  spawner->PlayerWarriorsDied.Invoke();
  const int balance = Balance();

  // Takes the full health, so the castle really falls, but only after the loss has been settled.
  castle->TakeDamageWithAnimation(CastleHealth);

  EXPECT_TRUE(won.empty());
  EXPECT_EQ(failed, std::vector<int>{10});
  EXPECT_EQ(Balance(), balance);
  EXPECT_EQ(Stored(LevelLoadPrefs::CompletedLevels), 1);
  EXPECT_EQ(Stored(LevelLoadPrefs::LevelCount), 2);
}

TEST_F(OutcomeFixture, TheLastWarriorFallingAfterTheWinChangesNothing) {
  MakeHandler();
  castle->TakeDamageWithAnimation(CastleHealth);
  spawner->PlayerWarriorsDied.Invoke();

  EXPECT_EQ(won, std::vector<int>{200});
  EXPECT_TRUE(failed.empty());
  EXPECT_EQ(Stored(LevelLoadPrefs::CompletedLevels), 2);
  EXPECT_EQ(Stored(LevelLoadPrefs::LevelCount), 2);
}

TEST_F(OutcomeFixture, PastTheListEveryLevelAddsTheAfterListBounty) {
  const auto& handler = MakeHandler();
  // Levels count from 1. Past the third entry each level adds 1000 to the last bounty, so level 6
  // gives 300 + 3 * 1000 = 3300.
  const std::vector<std::pair<int, int>> bounties{{1, 100}, {3, 300}, {4, 1300}, {6, 3300}};
  for (const auto& [level, bounty] : bounties) EXPECT_EQ(handler.GetCurrencyForLevel(level), bounty) << level;
}

TEST_F(OutcomeFixture, ANegativeCastlesCountABountyListOfNoEntriesOrALevelBelowOneIsRefused) {
  auto& handler = MakeHandler();
  EXPECT_THROW(handler.Init(*castle, -1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(handler.GetCurrencyForLevel(0), Engine::ArgumentOutOfRangeException);
  // Emptied only after the handler is set up, and asked for the valid level 1, so the empty list
  // alone can be the reason for the throw.
  handler._bountyList.clear();
  EXPECT_THROW(handler.GetCurrencyForLevel(1), Engine::ArgumentException);
}

TEST_F(OutcomeFixture, TheLevelLoopsAndTurnsRandomPastTheCastleList) {
  struct LevelCase {
    int stored;
    int level;
    int loop;
    int random;
  };
  // A damaged store's level below 1 is played as the first level.
  for (const LevelCase& test : {LevelCase{5, 5, 0, 0}, LevelCase{6, 6, 1, 1}, LevelCase{12, 12, 2, 1},
                                LevelCase{-3, 1, 0, 0}}) {
    // With five castles the loop matches (level - 1) / 5 in whole numbers: level 5 gives 0, level
    // 6 gives 1 and level 12 gives 11 / 5 = 2. The random flag is 1 from level 6 on.
    Engine::Settings::SetInt(LevelLoadPrefs::CompletedLevels, test.stored);
    const auto& handler = MakeHandler();
    EXPECT_EQ(handler.LevelNumber(), test.level) << test.stored;
    EXPECT_EQ(handler.LevelLoop(), test.loop) << test.stored;
    EXPECT_EQ(handler.IsLevelRandom(), test.random) << test.stored;
  }
}

}  // namespace
}  // namespace Testing
