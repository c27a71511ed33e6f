/*
 * Buys extra cells and reopens the board with stored purchase counts, comparing the field's cell
 * list, the face of each extra cell and the saved count. The handler keeps the extra cells in
 * purchase order: those before the current one belong to the board, the current one shows its
 * price, and those after it are closed. The balance and the count are settings that must be
 * written before the board opens.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/physics/LayerMask.h"
#include "game/board/CellBuyHandler.h"
#include "game/board/CellToBuy.h"
#include "tests/game/board/BoardFixture.h"

namespace {

constexpr int ExtraCells = 4;

class CellPurchaseTest : public Testing::BoardFixture {
 protected:
  Vantor::Merge::CellBuyHandler& Handler() { return *runtime->FindObjectOfType<Vantor::Merge::CellBuyHandler>(); }
  // The checked access throws on an index past the list, so a shortened list fails the test
  // instead of reading out of bounds.
  Vantor::Merge::CellToBuy& Offer(int index) { return *Handler()._cellsToBuy.at(static_cast<size_t>(index)); }
  // Which parts of an extra cell's face are shown: price, button, closed image.
  std::string Face(int index) {
    Vantor::Merge::CellToBuy& offer = Offer(index);
    // The button is looked at first because only the offered cell shows it; a cell with neither
    // button nor closed image counts as bought. An offer comes back with its price, as in "offer
    // 100".
    if (offer._buyCellButton->gameObject().ActiveInHierarchy())
      return "offer " + offer._text->GetText();
    return offer._closedCellImage->gameObject().ActiveInHierarchy() ? "closed" : "bought";
  }
};

TEST_F(CellPurchaseTest, AFreshBoardOffersTheFirstExtraCellAndShowsTheOthersClosed) {
  EXPECT_EQ(Field().Cells().size(), static_cast<size_t>(StartingCells + 1));
  EXPECT_EQ(Face(0), "offer 100");
  for (int i = 1; i < ExtraCells; ++i) EXPECT_EQ(Face(i), "closed");
}

TEST_F(CellPurchaseTest, BuyingACellAddsItToTheBoardAndOffersTheNextAtTheNewPrice) {
  Engine::Settings::SetInt("CurrencyAmount", 100);
  Reopen();
  std::vector<bool> freeCellNews;
  // Subscribed after the reopening, so that it listens to the board on which the purchase is made.
  Field().UnitsOnCellsUpdated.Add([&](bool free) { freeCellNews.push_back(free); });
  Engine::LogCapture log;
  ClickButton("BuyCellButton");
  EXPECT_EQ(Currency().CurrentMoneyAmount(), 0);
  EXPECT_EQ(Face(0), "bought");
  EXPECT_EQ(Face(1), "offer 150");
  // Twelve starting cells, the trash and the new cell make 14; the new one goes to the end, so no
  // earlier cell changes its index.
  ASSERT_EQ(Field().Cells().size(), static_cast<size_t>(StartingCells + 2));
  EXPECT_EQ(Field().Cells().back().Get(), Offer(0).Cell());
  EXPECT_EQ(Offer(0).Cell()->gameObject().Layer(), Engine::LayerMask::NameToLayer("Cell"));
  EXPECT_EQ(freeCellNews, std::vector<bool>{true});
  EXPECT_EQ(Engine::Settings::GetInt("CellsBought"), 1);
  EXPECT_TRUE(log.Contains("OnCellBought   _currentCellToBuyIndex = 1"));
}

TEST_F(CellPurchaseTest, AnUncoveredClickChangesNothing) {
  // One short of the price of 100, the nearest balance that must still be refused.
  Engine::Settings::SetInt("CurrencyAmount", 99);
  Reopen();
  ClickButton("BuyCellButton");
  EXPECT_EQ(Face(0), "offer 100");
  EXPECT_EQ(Engine::Settings::GetInt("CellsBought"), 0);
}

struct StoredCount {
  const char* name;
  int cellsBought;
  int boardCells;
  int offered;  // -1: nothing is offered
};

class StoredCountTest : public CellPurchaseTest, public ::testing::WithParamInterface<StoredCount> {};

TEST_P(StoredCountTest, BoughtCellsJoinTheBoardInPurchaseOrderOnEveryOpening) {
  Engine::Settings::SetInt("CellsBought", GetParam().cellsBought);
  Reopen();
  EXPECT_EQ(Field().Cells().size(), static_cast<size_t>(GetParam().boardCells));
  for (int i = 0; i < ExtraCells; ++i) {
    // With 2 offered, cells 0 and 1 are bought, 2 is on offer and 3 is closed. With -1 every cell
    // is bought.
    const std::string expected = i < GetParam().offered || GetParam().offered < 0 ? "bought"
                                 : i == GetParam().offered                        ? "offer"
                                                                                  : "closed";
    // Only the start is compared, because an offered face also carries its price, which this test
    // leaves open.
    EXPECT_EQ(Face(i).substr(0, expected.size()), expected) << "extra cell " << i;
  }
  EXPECT_EQ(Handler().CurrentCellToBuy() == nullptr, GetParam().offered < 0);
}

// Twelve starting cells and the trash, plus the bought ones. A count past the
// list's end (a list shortened after purchases) buys the whole list.
INSTANTIATE_TEST_SUITE_P(Board, StoredCountTest,
                         ::testing::Values(StoredCount{"SomeBought", 2, 15, 2}, StoredCount{"AllBought", 4, 17, -1},
                                           StoredCount{"CountPastTheList", 9, 17, -1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CellPurchaseTest, AStackSavedOnABoughtCellReturnsToIt) {
  // The count must be stored before the opening: cell 14 exists only with two cells bought, and a
  // record past the last cell is left off the board.
  Engine::Settings::SetInt("CellsBought", 2);
  // Cells 0 to 11 are the starting ones, 12 is the trash and 13 and 14 are bought, so
  // StartingCells + 2 is the second extra cell, Offer(1).
  OpenWith({{StartingCells + 2, 2, 3, WarriorType::Archer}});
  EXPECT_NE(StackOn(StartingCells + 2), nullptr);
  EXPECT_EQ(StackOn(StartingCells + 2)->transform().Position().z, Offer(1).Cell()->CentralPoint().z);
}

}  // namespace
