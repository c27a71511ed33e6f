/*
 * Checks how the markings of a cell fade in, stop and switch off, by reading the alpha of their
 * images between timed steps. A marking at full strength has alpha 0.4, and 0.5 seconds are enough
 * to reach it. The first tests call the highlight methods on a cell directly; the last one gets
 * there by dragging, where the hint for a mergeable pair and the pick-up meet on one cell.
 */
#include <gtest/gtest.h>

#include "game/board/HighlightCellType.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using Vantor::Merge::HighlightCellType;
using W = WarriorType;

class MarkingsTest : public Testing::BoardFixture {
 protected:
  float Alpha(int cell, const char* marking) const { return Marking(cell, marking).GetColor().a; }
};

// A cell runs one fade at a time: starting another leaves the first where it got to.
TEST_F(MarkingsTest, AnotherFadeStopsTheRunningOneHalfway) {
  Vantor::Merge::Cell& cell = CellAt(0);
  cell.EnableHighlight(HighlightCellType::Mergeable);
  // Short enough to land inside the fade. The two assertions confirm it, since a finished fade
  // could not show that it was stopped.
  StepSeconds(0.1);
  const float halfway = Alpha(0, "MergeableMarking");
  ASSERT_GT(halfway, 0.0f);
  ASSERT_LT(halfway, 0.4f);
  cell.EnableHighlight(HighlightCellType::Initial);
  StepSeconds(0.5);
  // Half a second would have finished this fade, so an unchanged alpha means it stopped and was
  // not reset to zero either.
  EXPECT_FLOAT_EQ(Alpha(0, "MergeableMarking"), halfway);
  EXPECT_FLOAT_EQ(Alpha(0, "InitialMarking"), 0.4f);
}

TEST_F(MarkingsTest, TheCurrentMarkingWaitsUntilTheInitialOneIsSwitchedOff) {
  Vantor::Merge::Cell& cell = CellAt(0);
  cell.EnableHighlight(HighlightCellType::Initial);
  // Asked for while the initial marking is on, this one has no effect.
  cell.EnableHighlight(HighlightCellType::Current);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha(0, "CurrentMarking"), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(0, "InitialMarking"), 0.4f);
  cell.DisableHighlight(HighlightCellType::Current);
  EXPECT_FLOAT_EQ(Alpha(0, "InitialMarking"), 0.0f) << "either kind switches both off";
  // The current marking is asked for a second time here; the test does not count on the first
  // request being remembered.
  cell.EnableHighlight(HighlightCellType::Current);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha(0, "CurrentMarking"), 0.4f);
}

// Switching the hint off at the pick-up stops the initial marking's fade as it begins.
TEST_F(MarkingsTest, AStackLiftedFromAHintCellShowsNoInitialMarking) {
  OpenWith({{0, 1, 1, W::Swordman}, {4, 1, 1, W::Archer}, {6, 1, 1, W::Archer}});
  DragCell(0, 1);
  // Longer than the second the hint waits after a drop, so cells 4 and 6 are marked when the press
  // comes.
  StepSeconds(1.5);
  ASSERT_EQ(Field().MergeableCells().size(), 2u);
  pointer->Press(CellOnScreen(4));
  Step();
  pointer->MoveTo(CellOnScreen(5));
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha(4, "InitialMarking"), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(5, "CurrentMarking"), 0.4f) << "the cell under the stack is marked as usual";
  // The release sets the stack down on cell 5, which was never part of the hint, so the next press
  // is the ordinary case to compare with.
  pointer->Release();
  Step();
  pointer->Press(CellOnScreen(5));
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha(5, "InitialMarking"), 0.4f) << "lifted from a cell the hint did not mark";
  pointer->Release();
  Step();
}

}  // namespace
