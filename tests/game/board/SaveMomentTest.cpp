// The board and the balance reach the disk as of one moment: a kill right
// after the board was saved finds the refund or the price of that same change,
// and a refund is still there after a restart without any purchase after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/FileJournal.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/FileContents.h"

namespace {

namespace fs = std::filesystem;
using W = WarriorType;

class SaveMomentTest : public Testing::BoardFixture {
 protected:
  struct Found {
    int balance;
    int archerLevel;
    std::vector<MergeUnitData> board;
  };

  // What a kill leaves when it strikes at the board's first news after the
  // action (every save of the board comes before it), read as a start reads it.
  Found KilledAtTheBoardsNews(const std::function<void()>& action) {
    bool taken = false;
    const auto token = Field().UnitsAmountOnCellsUpdated.Add([&] {
      if (!std::exchange(taken, true)) CopyTheSaves();
    });
    action();
    Field().UnitsAmountOnCellsUpdated.Remove(token);
    EXPECT_TRUE(taken) << "the board gave no news";

    const Engine::SettingsStore store(killed.Path());
    const MergeUnitsList list = MergeUnitsListFormat().Read(Testing::ReadBytes(killed.File("MergeData.dat")));
    return {store.GetInt("CurrencyAmount"), store.GetInt("UpgradeUnitAmountLevel"),
            list.MergeUnitsDataList() != nullptr ? *list.MergeUnitsDataList() : std::vector<MergeUnitData>{}};
  }

  void CopyTheSaves() const {
    for (const char* name : {Engine::SettingsStore::FileName, "MergeData.dat", Engine::FileJournal::FileName})
      if (fs::exists(data.File(name))) fs::copy_file(data.File(name), killed.File(name));
  }

  Testing::TempFolder killed;
};

TEST_F(SaveMomentTest, AStackThrownAwayIsSavedWithItsRefund) {
  OpenWith({{2, 1, 1, W::Swordman}}, 10);
  const Found found = KilledAtTheBoardsNews([this] { DragCell(2, TrashIndex); });
  EXPECT_EQ(found.balance, 10 + 75);
  EXPECT_TRUE(found.board.empty());
}

TEST_F(SaveMomentTest, MoreUnitsAreSavedWithTheirPrice) {
  OpenWith({{0, 1, 1, W::Archer}}, 500);
  const Found found = KilledAtTheBoardsNews([this] { ClickButton("UnitAmountButton"); });
  EXPECT_EQ(found.balance, 400);
  EXPECT_EQ(found.archerLevel, 1);
  EXPECT_EQ(found.board, (std::vector<MergeUnitData>{{0, 1, 2, W::Archer}}));
}

TEST_F(SaveMomentTest, ARefundSurvivesARestartWithNoPurchaseAfterIt) {
  OpenWith({{2, 1, 1, W::Archer}}, 10);
  DragCell(2, TrashIndex);
  Step();
  MakeRuntime();
  EXPECT_EQ(Engine::Settings::GetInt("CurrencyAmount"), 10 + 75);
  EXPECT_TRUE(SavedBoard().empty());
}

}  // namespace
