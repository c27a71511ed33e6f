#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using W = WarriorType;

class BoardLoadTest : public Testing::BoardFixture {
 protected:
  static std::string SaveFilePath() { return Saver().FullPath(); }
  int StacksOnBoard() { return static_cast<int>(Field().GetMergeObjects().size()); }
};

TEST_F(BoardLoadTest, ReopeningTheBoardRebuildsEveryStackOnItsCell) {
  OpenWith({{3, 2, 4, W::Archer}, {0, 1, 1, W::Swordman}});
  ASSERT_NE(StackOn(3), nullptr);
  EXPECT_EQ(StackOn(3)->WarriorType(), W::Archer);
  EXPECT_EQ(StackOn(3)->Level(), 2);
  EXPECT_EQ(StackOn(3)->Amount(), 4);
  EXPECT_EQ(StackOn(3)->transform().Position().x, CellAt(3).CentralPoint().x);
  EXPECT_EQ(StackOn(0)->Amount(), 1);
  EXPECT_EQ(BadgeText(*StackOn(3)), "2");
  EXPECT_EQ(StacksOnBoard(), 2);
}

TEST_F(BoardLoadTest, WhatThePlayerDidIsThereAfterTheNextOpening) {
  OpenWith({{0, 1, 1, W::Swordman}, {1, 1, 1, W::Swordman}, {2, 3, 2, W::Giant}}, 100);
  DragCell(0, 1);
  ClickButton("SwordmanButton");
  const std::vector<MergeUnitData> saved = SavedBoard();
  EXPECT_EQ(saved, (std::vector<MergeUnitData>{{0, 1, 1, W::Swordman}, {1, 2, 1, W::Swordman}, {2, 3, 2, W::Giant}}));
  Reopen();
  EXPECT_EQ(StackOn(1)->Level(), 2);
  EXPECT_EQ(StackOn(2)->WarriorType(), W::Giant);
  EXPECT_EQ(StacksOnBoard(), 3);
  EXPECT_EQ(SavedBoard(), saved) << "opening the board does not save it";
}

TEST_F(BoardLoadTest, AnUnreadableSaveOpensAnEmptyBoardAndIsKeptAside) {
  OpenWith({{0, 1, 1, W::Swordman}});
  std::ofstream(SaveFilePath(), std::ios::binary | std::ios::trunc) << "not a board";
  Engine::Settings::SetInt("CurrencyAmount", 100);
  Reopen();
  EXPECT_EQ(StacksOnBoard(), 0);
  EXPECT_EQ(Field().Cells().size(), static_cast<size_t>(StartingCells + 1));
  EXPECT_TRUE(std::filesystem::exists(SaveFilePath() + ".bad"));
  ClickButton("SwordmanButton");
  EXPECT_EQ(SavedBoard(), (std::vector<MergeUnitData>{{0, 1, 1, W::Swordman}}))
      << "the next change of the board replaces the damaged file";
}

// Coming back to the board after a battle, with an interstitial ready.
struct ArrivalCase {
  const char* name;
  int completedLevels;
  bool interstitialShown;
};

class ArrivalInterstitialTest : public BoardLoadTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ArrivalInterstitialTest, ShowsOnlyToPlayersWhoHaveWonMoreThanTwoLevels) {
  StepSeconds(UntilAdsLoaded);
  ASSERT_TRUE(Core::AdManager::Instance()->CanShowInterstitial());
  Engine::Settings::SetInt("CompletedLevels", GetParam().completedLevels);
  OpenWith({{0, 1, 1, W::Swordman}});
  const auto& showing = Sdk().Showing();
  ASSERT_EQ(showing.has_value(), GetParam().interstitialShown);
  if (showing) {
    EXPECT_EQ(showing->kind, Engine::AdKind::Interstitial);
  }
  EXPECT_EQ(StacksOnBoard(), 1) << "the board loads all the same";
}

INSTANTIATE_TEST_SUITE_P(Board, ArrivalInterstitialTest,
                         ::testing::Values(ArrivalCase{"TwoWonLevels", 2, false}, ArrivalCase{"ThreeWonLevels", 3, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct BadRecord {
  const char* name;
  MergeUnitData record;
  const char* error;
};

class BadRecordTest : public BoardLoadTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(BadRecordTest, StopsLoadingThereAndKeepsTheStacksPlacedBeforeIt) {
  Engine::LogCapture log;
  OpenWith({{4, 1, 2, W::Archer}, GetParam().record, {6, 1, 1, W::Swordman}});
  EXPECT_TRUE(log.Contains(GetParam().error)) << GetParam().error;
  EXPECT_NE(StackOn(4), nullptr);
  EXPECT_EQ(StackOn(6), nullptr);
  EXPECT_EQ(StacksOnBoard(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Board, BadRecordTest,
    ::testing::Values(
        BadRecord{"NoTemplate", {0, 7, 1, W::Giant},
                  "Can't find unit with parametrs: unit type Giant, unit level 7! Check MergeSceneLoad merge objects "
                  "spawn list!"},
        BadRecord{"AmountBelowOne", {0, 1, 0, W::Swordman}, "amount can't be less, than 1! Now it equals 0!"},
        BadRecord{"CellPastTheBoard", {40, 1, 1, W::Swordman}, "Actual value was 40."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
