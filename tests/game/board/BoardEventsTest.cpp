/*
 * Makes one change to a board through its buttons or a drag and compares the announcements that
 * follow, in order, with a table. Each listener notes its event and, at that moment, compares the
 * save file with the live board. The order of announcing and saving thus becomes plain text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/board/BoardFixture.h"

namespace {

using W = WarriorType;

// What the board announces, in order, and whether the save file already held the board at each announcement.
class BoardEventsTest : public Testing::BoardFixture {
 protected:
  // Call this after the board is opened, as opening loads the scene again and with it a new field;
  // listeners on the old one would hear nothing.
  void Listen() {
    Field().UnitMerged.Add([this] { Note("merged"); });
    Field().UnitsOnCellsUpdated.Add([this](bool) { Note("cells"); });
    Field().UnitsAmountOnCellsUpdated.Add([this] { Note("amounts"); });
  }
  void Note(const std::string& event) { events.push_back(event + (SavedBoard() == LiveBoard() ? " saved" : "")); }
  // Goes through the cells in index order, and the comparison with the file depends on that order
  // too.
  std::vector<MergeUnitData> LiveBoard() const {
    std::vector<MergeUnitData> records;
    for (int i = 0; i < static_cast<int>(Field().Cells().size()); ++i)
      if (const Vantor::Merge::MergeObject* stack = StackOn(i))
        records.emplace_back(i, stack->Level(), stack->Amount(), stack->WarriorType());
    return records;
  }
  std::vector<std::string> events;
};

enum class Change { Purchase, MoreUnits, Merge, Move };

struct EventCase {
  const char* name;
  Change change;
  std::vector<std::string> events;
};

class BoardEventOrderTest : public BoardEventsTest, public ::testing::WithParamInterface<EventCase> {
 protected:
  void Apply(Change change) {
    switch (change) {
      case Change::Purchase: return ClickButton("SwordmanButton");
      case Change::MoreUnits: return ClickButton("UnitAmountButton");
      // Cells 0 and 1 hold equal swordsmen, so this drag merges them; cell 5 below is empty, so
      // that one only moves the stack.
      case Change::Merge: return DragCell(0, 1);
      case Change::Move: return DragCell(0, 5);
    }
  }
};

TEST_P(BoardEventOrderTest, EachChangeAnnouncesAndSavesInItsOrder) {
  OpenWith({{0, 1, 1, W::Swordman}, {1, 1, 1, W::Swordman}}, 100);
  Listen();
  Apply(GetParam().change);
  EXPECT_EQ(events, GetParam().events);
  // Needed for the purchase, whose only event comes before the save: this shows that the save did
  // follow.
  EXPECT_EQ(SavedBoard(), LiveBoard());
}

INSTANTIATE_TEST_SUITE_P(
    Board, BoardEventOrderTest,
    ::testing::Values(EventCase{"PurchaseSavesAfterItsNews", Change::Purchase, {"amounts"}},
                      EventCase{"MoreUnits", Change::MoreUnits, {"amounts saved", "cells saved"}},
                      EventCase{"Merge", Change::Merge, {"merged", "cells saved", "amounts saved"}},
                      EventCase{"Move", Change::Move, {"cells saved", "amounts saved"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
