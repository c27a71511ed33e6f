/*
 * Opens the board over good and damaged save files and checks which stacks come back, what is
 * logged and what is left on disk. The save and the settings are written first and the board is
 * opened after, since it reads them while opening; OpenWith takes records, OpenWithFile raw bytes.
 * A file that can't be loaded in full is copied beside the save with the ending .bad, and the next
 * change of the board writes a fresh save. A log capture has to exist before the opening whose
 * messages it checks. Arrival with an interstitial ready is tested here too, as it happens on the
 * same opening.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "tests/game/SaveBytes.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/FileContents.h"

namespace {

using W = WarriorType;

class BoardLoadTest : public Testing::BoardFixture {
 protected:
  static std::string SaveFilePath() { return Saver().FullPath(); }
  int StacksOnBoard() { return static_cast<int>(Field().GetMergeObjects().size()); }
  // The board as it opens over a save file of exactly these bytes.
  void OpenWithFile(const std::vector<std::uint8_t>& bytes, int balance) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the board reopens. Truncating matters when the earlier save was longer.
    std::ofstream(SaveFilePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Engine::Settings::SetInt("CurrencyAmount", balance);
    Reopen();
  }
};

TEST_F(BoardLoadTest, ReopeningTheBoardRebuildsEveryStackOnItsCell) {
  // A record reads cell, level, amount, kind: the first one is a level 2 stack of four archers on
  // cell 3. All its numbers differ, so a mix-up of two fields would show.
  OpenWith({{3, 2, 4, W::Archer}, {0, 1, 1, W::Swordman}});
  ASSERT_NE(StackOn(3), nullptr);
  EXPECT_EQ(StackOn(3)->WarriorType(), W::Archer);
  EXPECT_EQ(StackOn(3)->Level(), 2);
  EXPECT_EQ(StackOn(3)->Amount(), 4);
  EXPECT_EQ(StackOn(3)->transform().Position().x, CellAt(3).CentralPoint().x);
  EXPECT_EQ(StackOn(0)->Amount(), 1);
  // The badge carries the level, 2, and not the amount, 4.
  EXPECT_EQ(BadgeText(*StackOn(3)), "2");
  EXPECT_EQ(StacksOnBoard(), 2);
}

TEST_F(BoardLoadTest, WhatThePlayerDidIsThereAfterTheNextOpening) {
  // The two level 1 swordsmen merge on cell 1 into level 2, which frees cell 0. The balance of 100
  // then pays for one new swordsman, and it takes cell 0. The giant on cell 2 is not touched.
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
  EXPECT_FALSE(std::filesystem::exists(SaveFilePath() + ".bad")) << "a good file is not kept aside";
}

TEST_F(BoardLoadTest, AnUnreadableSaveOpensAnEmptyBoardAndIsKeptAside) {
  OpenWith({{0, 1, 1, W::Swordman}});
  Engine::LogCapture log;
  const std::string notABoard = "not a board";
  // The text is copied as eleven plain bytes, with no terminating zero, so the comparison with the
  // .bad file below can be exact.
  OpenWithFile({notABoard.begin(), notABoard.end()}, 100);
  EXPECT_EQ(StacksOnBoard(), 0);
  EXPECT_TRUE(log.Contains("The board save file can't be read, the board opens without stacks: SerializationException:"));
  EXPECT_EQ(log.Count("Unhandled"), 0u);
  // The extra one is the trash cell: the board keeps its full set of cells even though no stack
  // could be read.
  EXPECT_EQ(Field().Cells().size(), static_cast<size_t>(StartingCells + 1));
  EXPECT_EQ(Testing::ReadBytes(SaveFilePath() + ".bad"), std::vector<std::uint8_t>(notABoard.begin(), notABoard.end()));
  // The balance of 100 given at the opening pays for this swordsman; the purchase is the change
  // that triggers the save.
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
  // The ad has to be ready before the board opens. Otherwise the case that expects no interstitial
  // would pass just because none was loaded, which the assertion below rules out.
  StepSeconds(UntilAdsLoaded);
  ASSERT_TRUE(Core::AdManager::Instance()->CanShowInterstitial());
  Engine::Settings::SetInt("CompletedLevels", GetParam().completedLevels);
  OpenWith({{0, 1, 1, W::Swordman}});
  const auto& showing = Sdk().Showing();
  ASSERT_EQ(showing.has_value(), GetParam().interstitialShown);
  // The assertion above has already matched presence with the case, so this only guards the access
  // when nothing is shown.
  if (showing) {
    EXPECT_EQ(showing->kind, Engine::AdKind::Interstitial);
  }
  EXPECT_EQ(StacksOnBoard(), 1) << "the board loads all the same";
}

// Two and three won levels are the values on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Board, ArrivalInterstitialTest,
                         ::testing::Values(ArrivalCase{"TwoWonLevels", 2, false}, ArrivalCase{"ThreeWonLevels", 3, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A new board: the starting cells, the trash after them, then one cell per cell bought.
constexpr int NewBoardCells = 13;
// A cell number no other number in a small save file equals, patched to a negative cell.
constexpr std::int32_t NegativeCellMarker = 7340033;

// A record the board must refuse, with a part of the message the log has to give for it.
struct BadRecord {
  const char* name;
  MergeUnitData record;
  const char* error;
};

class BadRecordTest : public BoardLoadTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(BadRecordTest, IsLeftOffWhileEveryOtherRecordLoadsAndTheFileIsKeptAside) {
  Engine::LogCapture log;
  // The bad record sits between two good ones, so it is record 1 counting from zero, and loading
  // has to carry on past it. The archers on cell 4 come first because one case saves a second
  // stack on that cell.
  const std::vector<MergeUnitData> records{{4, 1, 2, W::Archer}, GetParam().record, {6, 1, 1, W::Swordman}};
  // Only the NegativeCell case contains the marker; in the other cases there is nothing to patch
  // to -1.
  const auto file = Testing::SaveBytes(records, NegativeCellMarker, -1);
  OpenWithFile(file, 100);

  EXPECT_TRUE(log.Contains(GetParam().error)) << GetParam().error;
  EXPECT_TRUE(log.Contains("Saved record 1 is left off the board")) << "the log says which record";
  ASSERT_NE(StackOn(4), nullptr);
  EXPECT_EQ(StackOn(4)->Level(), 1) << "the first stack saved on a cell keeps it";
  // In the case of two stacks on cell 4 the refused one has amount 5, so an amount of 2 proves
  // that the first was kept.
  EXPECT_EQ(StackOn(4)->Amount(), 2);
  ASSERT_NE(StackOn(6), nullptr) << "the records after the bad one load too";
  EXPECT_EQ(StackOn(6)->WarriorType(), W::Swordman);
  EXPECT_EQ(StacksOnBoard(), 2);
  EXPECT_EQ(StackOn(TrashIndex), nullptr);
  // A stack that reached the trash cell could bring a refund, so an unchanged balance shows that
  // no record was handled as a drop there.
  EXPECT_EQ(Currency().CurrentMoneyAmount(), 100) << "nothing was sold";
  EXPECT_EQ(log.Count("Unhandled"), 0u);
  EXPECT_EQ(Testing::ReadBytes(SaveFilePath()), file) << "opening the board does not save it";
  EXPECT_EQ(Testing::ReadBytes(SaveFilePath() + ".bad"), file);

  // The balance of 100 buys a swordsman, who lands on cell 0, the first free one. The save that
  // follows holds him and the two good stacks, without the refused record.
  ClickButton("SwordmanButton");
  EXPECT_EQ(SavedBoard(), (std::vector<MergeUnitData>{{0, 1, 1, W::Swordman}, {4, 1, 2, W::Archer}, {6, 1, 1, W::Swordman}}))
      << "the next change of the board saves the stacks on it";
  EXPECT_EQ(Testing::ReadBytes(SaveFilePath() + ".bad"), file) << "the refused record is still there, aside";
}

// The limits are tested from both sides: a new board has cells 0 to 12, so 13 is the first number
// past the end, and 12 exists but is the trash. The expected texts must match the log word for
// word.
INSTANTIATE_TEST_SUITE_P(
    Board, BadRecordTest,
    ::testing::Values(
        BadRecord{"NoTemplate", {0, 7, 1, W::Giant},
                  "ArgumentException: Can't find unit with parametrs: unit type Giant, unit level 7! Check "
                  "MergeSceneLoad merge objects spawn list!"},
        BadRecord{"LevelZero", {0, 0, 1, W::Swordman}, "unit type Swordman, unit level 0!"},
        BadRecord{"KindOutOfRange", {0, 1, 1, static_cast<W>(9)}, "unit type 9, unit level 1!"},
        BadRecord{"AmountBelowOne", {0, 1, 0, W::Swordman}, "amount can't be less, than 1! Now it equals 0!"},
        BadRecord{"NegativeCell", {NegativeCellMarker, 1, 1, W::Swordman},
                  "cellIndex can't be less, than 0! Now it equals -1"},
        BadRecord{"CellPastTheBoard", {40, 1, 1, W::Swordman}, "Actual value was 40."},
        BadRecord{"CellAtTheCellCount", {NewBoardCells, 1, 1, W::Swordman}, "Actual value was 13."},
        BadRecord{"OnTheTrashCell", {NewBoardCells - 1, 1, 1, W::Swordman},
                  "cellIndex 12 is the trash cell: a saved stack can't stand on it!"},
        BadRecord{"SecondOnACell", {4, 1, 5, W::Archer}, "cellIndex 4 already holds a stack!"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BoardLoadTest, TheLastCellOfTheBoardTakesARecordAndTheCellCountDoesNot) {
  ASSERT_EQ(TrashIndex, NewBoardCells - 1);
  // With one cell bought the board has 14 cells, so cell 13 takes the archers and 14 is refused;
  // with three bought, the pair is 15 and 16. Bought cells follow the trash, whose index stays 12.
  for (const int bought : {1, 3}) {
    Engine::Settings::SetInt("CellsBought", bought);
    const int cells = NewBoardCells + bought;
    // A capture made anew in each round keeps the message of the first round from satisfying the
    // check of the second.
    Engine::LogCapture log;
    OpenWith({{cells - 1, 2, 3, W::Archer}, {cells, 1, 1, W::Swordman}});
    ASSERT_EQ(Field().Cells().size(), static_cast<size_t>(cells));
    ASSERT_NE(StackOn(cells - 1), nullptr) << bought << " cells bought";
    EXPECT_EQ(StackOn(cells - 1)->Amount(), 3);
    EXPECT_EQ(StacksOnBoard(), 1);
    EXPECT_TRUE(log.Contains(fmt::format("Saved record 1 is left off the board: ArgumentOutOfRangeException: Index was "
                                         "out of range. Must be non-negative and less than the size of the collection. "
                                         "(Parameter 'index') Actual value was {0}.",
                                         cells)))
        << bought << " cells bought";
  }
}

}  // namespace
