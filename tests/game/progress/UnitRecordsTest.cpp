/*
 * Checks the records a merge board is made of: the limits on a single record's numbers, the list
 * that collects records, and the text its enums turn into. The rejection cases build invalid
 * records and compare the complete error message. The list tests then add valid ones and look at
 * the order, the duplicates and the state before the first addition.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "game/progress/MergeUnitsList.h"
#include "game/progress/TypeWarrior.h"

namespace {

struct RejectedRecord {
  const char* name;
  std::int32_t cellID, level, amount;
  const char* message;
};

class MergeUnitDataRejects : public ::testing::TestWithParam<RejectedRecord> {};

// The first case is negative in all three numbers and the second in two, yet only one is named.
// That fixes the order of the checks as cell, level, amount.
TEST_P(MergeUnitDataRejects, TheFirstNegativeArgument) {
  const RejectedRecord& c = GetParam();
  try {
    // The record is built just for its constructor's checks and dropped at once.
    MergeUnitData(c.cellID, c.level, c.amount, WarriorType::Archer);
    FAIL() << "no error for " << c.message;
  } catch (const Engine::ArgumentOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, MergeUnitDataRejects,
    ::testing::Values(RejectedRecord{"NegativeCellId", -1, -5, -3, "cellID can't be less, than 0! It equals -1 now!"},
                      RejectedRecord{"NegativeLevel", 0, -2, -3, "level can't be less, than 0! It equals -2 now!"},
                      RejectedRecord{"NegativeAmount", 3, 2, -1, "amount can't be less, than 0! It equals -1 now!"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace

TEST(MergeUnitData, ZeroPassesEveryCheck) {
  const MergeUnitData data(0, 0, 0, WarriorType::Swordman);
  // A default record equals one made of zeros and Swordman, so the constructor's checks must let 0
  // through.
  EXPECT_EQ(data, MergeUnitData());
  EXPECT_EQ(data.CellID(), 0);
  EXPECT_EQ(data.Level(), 0);
  EXPECT_EQ(data.Amount(), 0);
  EXPECT_EQ(data.WarriorType(), WarriorType::Swordman);
}

TEST(MergeUnitData, HoldsWhatItWasGiven) {
  const MergeUnitData data(7, 3, 40, WarriorType::Giant);
  EXPECT_EQ(data.CellID(), 7);
  EXPECT_EQ(data.Level(), 3);
  EXPECT_EQ(data.Amount(), 40);
  EXPECT_EQ(data.WarriorType(), WarriorType::Giant);
}

TEST(MergeUnitsList, HasNoListUntilTheFirstRecord) {
  MergeUnitsList board;
  // Null stands for a board that never received a record, and the save format keeps that state
  // apart from a list.
  EXPECT_EQ(board.MergeUnitsDataList(), nullptr);
  board.AddUnitData(MergeUnitData(2, 1, 5, WarriorType::Archer));
  ASSERT_NE(board.MergeUnitsDataList(), nullptr);
  EXPECT_EQ(*board.MergeUnitsDataList(), std::vector<MergeUnitData>{MergeUnitData(2, 1, 5, WarriorType::Archer)});
}

TEST(MergeUnitsList, KeepsTheOrderOfAddingAndEveryDuplicate) {
  MergeUnitsList board;
  board.AddUnitData(MergeUnitData(4, 1, 1, WarriorType::Swordman));
  board.AddUnitData(MergeUnitData(1, 2, 2, WarriorType::Archer));
  board.AddUnitData(MergeUnitData(4, 3, 3, WarriorType::Giant));
  const auto& records = *board.MergeUnitsDataList();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].CellID(), 4);
  EXPECT_EQ(records[1].CellID(), 1);
  // Cell 4 appears twice with different contents; adding neither merges nor replaces records for
  // the same cell, and does not sort by cell.
  EXPECT_EQ(records[2].CellID(), 4);
}

TEST(WarriorKinds, AreFormattedByName) {
  EXPECT_EQ(fmt::format("{}", WarriorType::Elephant), "Elephant");
  EXPECT_EQ(fmt::format("{}", WarriorType::Swordman), "Swordman");
  // The two enums spell this kind differently, Swordman and SwordMan, and each keeps its own
  // spelling.
  EXPECT_EQ(fmt::format("{}", Vantor::Fight::TypeWarrior::SwordMan), "SwordMan");
  EXPECT_EQ(fmt::format("{}", Vantor::Fight::TypeWarrior::Archer), "Archer");
  // A value without a name falls back to its number instead of failing.
  EXPECT_EQ(ToString(static_cast<WarriorType>(9)), "9");
}
