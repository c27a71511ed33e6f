/*
 * Drags stacks across the board with the pointer and checks what each drop does: merge, move,
 * return or refund. Most tests open the board over a few records, drag from cell to cell, and then
 * compare the stacks, the save or the balance. Prices come from settings written before the
 * opening, while the tutorial state and the trash percentage are set on the board already open.
 * The later tests cover the hint that marks a mergeable pair and windows that keep the pointer
 * from the board.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <typeinfo>

#include "game/battle/Warrior.h"
#include "game/board/TrashCell.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Testing::BoardFixture;
using W = WarriorType;

// The defaulted comparison lets whole stacks, and optionals of them, be checked in one
// expectation.
struct Stack {
  W kind;
  int level;
  bool operator==(const Stack&) const = default;
};
// An empty cell becomes an empty optional, so a missing stack fails a comparison instead of being
// dereferenced.
std::optional<Stack> Describe(const Vantor::Merge::MergeObject* stack) {
  if (stack == nullptr) return std::nullopt;
  return Stack{stack->Warrior()->GetWarriorType(), stack->Level()};
}

// A stack dropped on another: merged into `result` on the target, or back on its own cell.
struct DropCase {
  const char* name;
  // The dragged stack starts on cell 3 and the target stands on cell 5.
  Stack dragged;
  Stack target;
  std::optional<Stack> result;
};

class DropTest : public BoardFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, MergesEqualStacksWithANextLevelAndReturnsEveryOtherDrop) {
  const DropCase& drop = GetParam();
  // The amounts 4 and 8 differ from each other and from the 1 a merged stack starts with. That
  // shows a merge neither keeps nor adds up amounts, and that a returned drop does not swap them.
  OpenWith({{3, drop.dragged.level, 4, drop.dragged.kind}, {5, drop.target.level, 8, drop.target.kind}});
  int merges = 0;
  Field().UnitMerged.Add([&] { merges += 1; });
  DragCell(3, 5);
  Step();
  // An empty result means the drop must be refused: both stacks stay as they were, no merge is
  // announced and the save still lists the two.
  if (drop.result) {
    EXPECT_EQ(StackOn(3), nullptr);
    EXPECT_EQ(Describe(StackOn(5)), drop.result);
    EXPECT_EQ(StackOn(5)->Amount(), 1) << "a merged stack starts with its template's amount";
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(SavedBoard(), (std::vector<MergeUnitData>{{5, drop.result->level, 1, drop.result->kind}}));
  } else {
    EXPECT_EQ(Describe(StackOn(3)), drop.dragged);
    EXPECT_EQ(Describe(StackOn(5)), drop.target);
    EXPECT_EQ(StackOn(3)->transform().Position().y, 0.5f) << "back at its standing height";
    EXPECT_EQ(merges, 0);
    EXPECT_EQ(SavedBoard(), (std::vector<MergeUnitData>{{3, drop.dragged.level, 4, drop.dragged.kind},
                                                        {5, drop.target.level, 8, drop.target.kind}}));
  }
}

// Swordsmen and archers of level 4 turn into another kind at level 1, whereas a level 3 elephant
// has nothing above it, so two of those stay apart although they are equal.
INSTANTIATE_TEST_SUITE_P(
    Board, DropTest,
    ::testing::Values(DropCase{"EqualArchers", {W::Archer, 2}, {W::Archer, 2}, Stack{W::Archer, 3}},
                      DropCase{"TopSwordsmenMakeAGiant", {W::Swordman, 4}, {W::Swordman, 4}, Stack{W::Giant, 1}},
                      DropCase{"TopArchersMakeAnElephant", {W::Archer, 4}, {W::Archer, 4}, Stack{W::Elephant, 1}},
                      DropCase{"EqualGiants", {W::Giant, 2}, {W::Giant, 2}, Stack{W::Giant, 3}},
                      DropCase{"HighestLevelHasNoNext", {W::Elephant, 3}, {W::Elephant, 3}, std::nullopt},
                      DropCase{"OtherLevel", {W::Archer, 2}, {W::Archer, 3}, std::nullopt},
                      DropCase{"OtherKind", {W::Swordman, 1}, {W::Archer, 1}, std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BoardFixture, AMergedStackGrowsInFromNothingWithItsBadge) {
  OpenWith({{0, 2, 4, W::Archer}, {1, 2, 8, W::Archer}});
  DragCell(0, 1);
  Vantor::Merge::MergeObject* merged = StackOn(1);
  ASSERT_NE(merged, nullptr);
  // Read right after the drop, while the stack is still growing; any wait before this line would
  // let it pass the limit.
  EXPECT_LT(merged->transform().LocalScale().x, 0.2f);
  StepSeconds(0.6);
  // The full size is taken from the level 3 archer's template, so a change of the template does
  // not break the test.
  const float fullSize = runtime->Templates().Dormant("Archer_3")->transform().LocalScale().x;
  EXPECT_FLOAT_EQ(merged->transform().LocalScale().x, fullSize) << "the size the template gives it";
  EXPECT_EQ(BadgeText(*merged), "3");
}

TEST_F(BoardFixture, InTheTutorialStateEqualStacksDoNotMerge) {
  OpenWith({{0, 1, 1, W::Swordman}, {1, 1, 1, W::Swordman}});
  // The same pair merges in the normal state, so here the flag alone accounts for the refusal.
  Field().SetTutorialState(true);
  DragCell(0, 1);
  EXPECT_EQ(Describe(StackOn(0)), (Stack{W::Swordman, 1}));
  EXPECT_EQ(Describe(StackOn(1)), (Stack{W::Swordman, 1}));
}

TEST_F(BoardFixture, ADropOnAFreeCellMovesTheStackThere) {
  OpenWith({{0, 2, 3, W::Archer}});
  DragCell(0, 7);
  EXPECT_EQ(StackOn(0), nullptr);
  ASSERT_NE(StackOn(7), nullptr);
  // Level 2 and amount 3 travel with the stack; only the cell number changes.
  EXPECT_EQ(SavedBoard(), (std::vector<MergeUnitData>{{7, 2, 3, W::Archer}}));
}

TEST_F(BoardFixture, ADragOffTheBoardAreaLeavesTheStackWhereItWasAndDropsOnTheLastNearestCell) {
  OpenWith({{0, 1, 1, W::Swordman}});
  Vantor::Merge::MergeObject* stack = StackOn(0);
  // Press, move and release are separate, each followed by a step, so that the board handles every
  // stage on its own and the test can look at the stack in mid-air.
  pointer->Press(CellOnScreen(0));
  Step();
  pointer->MoveTo(CellOnScreen(1));
  Step();
  const Engine::Vector3 carried = stack->transform().Position();
  EXPECT_FLOAT_EQ(carried.y, 1.5f) << "carried at its place height plus its lift";
  pointer->MoveTo({5, static_cast<float>(Engine::Screen::Height()) - 5});  // the sky above the board
  Step(3);
  EXPECT_EQ(stack->transform().Position(), carried);
  pointer->Release();
  Step();
  // Comparing the pointer shows that the same stack was moved, not replaced by an equal one. Cell
  // 1 takes it because it was the last cell found before the pointer left the board.
  EXPECT_EQ(StackOn(1), stack);
  EXPECT_EQ(StackOn(0), nullptr);
}

TEST_F(BoardFixture, APressOnAnEmptyCellLiftsNothingUntilReleased) {
  OpenWith({{1, 1, 1, W::Swordman}});
  pointer->Press(CellOnScreen(0));
  Step();
  // Passing over a stack with the button already down must not lift it: only the cell under the
  // press itself counts.
  pointer->MoveTo(CellOnScreen(1));
  Step();
  EXPECT_FALSE(StackOn(1)->IsPickedUp());
  pointer->Release();
  Step();
  DragCell(1, 2);
  EXPECT_NE(StackOn(2), nullptr) << "the next press lifts again";
}

// The swordsman and archer price levels differ, so a refund at the other kind's price shows.
struct TrashCase {
  const char* name;
  W kind;
  int swordsmanPriceLevel;
  int archerPriceLevel;
  int refund;
};

class TrashTest : public BoardFixture, public ::testing::WithParamInterface<TrashCase> {};

TEST_P(TrashTest, RefundsThreeQuartersOfTheNextPriceOfItsKind) {
  // The key names don't tell them apart: AddUnitLevel sets the swordsman's price and
  // UpgradeUnitAmountLevel the archer's.
  Engine::Settings::SetInt("AddUnitLevel", GetParam().swordsmanPriceLevel);
  Engine::Settings::SetInt("UpgradeUnitAmountLevel", GetParam().archerPriceLevel);
  // The stack's level 3 and amount 4 play no part in the refund, which follows from the price
  // level alone. The opening balance of 10 shows that the refund is added, and a giant or elephant
  // leaves it at 10.
  OpenWith({{2, 3, 4, GetParam().kind}}, 10);
  DragCell(2, TrashIndex);
  Step();
  EXPECT_EQ(Currency().CurrentMoneyAmount(), 10 + GetParam().refund);
  EXPECT_EQ(StackOn(2), nullptr);
  EXPECT_EQ(StackOn(TrashIndex), nullptr);
  EXPECT_TRUE(SavedBoard().empty());
  EXPECT_EQ(Saver().GetLoadedData().MergeUnitsDataList(), nullptr) << "an empty board is saved without a list";
}

// Prices with the defaults: 100 + 50 per level; 75 % of 150 is 112.5, cut to 112.
INSTANTIATE_TEST_SUITE_P(Board, TrashTest,
                         ::testing::Values(TrashCase{"FirstSwordsman", W::Swordman, 0, 0, 75},
                                           TrashCase{"SwordsmanDearerThanArcher", W::Swordman, 2, 0, 150},
                                           TrashCase{"SwordsmanCheaperThanArcher", W::Swordman, 0, 3, 75},
                                           TrashCase{"ArcherDearerThanSwordsman", W::Archer, 0, 1, 112},
                                           TrashCase{"ArcherCheaperThanSwordsman", W::Archer, 2, 0, 75},
                                           TrashCase{"Giant", W::Giant, 3, 1, 0},
                                           TrashCase{"Elephant", W::Elephant, 0, 2, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A sale at the edge of the int range, with the trash's own percentage as part of the case.
struct RefundLimitCase {
  const char* name;
  int priceLevel;
  int percent;
  int balance;
  int balanceAfter;
};

class RefundLimitTest : public BoardFixture, public ::testing::WithParamInterface<RefundLimitCase> {};

TEST_P(RefundLimitTest, StaysWithinTheLargestBalance) {
  Engine::Settings::SetInt("AddUnitLevel", GetParam().priceLevel);
  OpenWith({{2, 1, 1, W::Swordman}}, GetParam().balance);
  // The percentage belongs to the cell object, so it is set once the board is open. The cast to a
  // reference throws if that index does not hold the trash cell.
  dynamic_cast<Vantor::Merge::TrashCell&>(CellAt(TrashIndex))._moneyAddPercent = GetParam().percent;
  DragCell(2, TrashIndex);
  EXPECT_EQ(Currency().CurrentMoneyAmount(), GetParam().balanceAfter);
  EXPECT_EQ(StackOn(2), nullptr);
}

// The largest price level gives the largest price, 2147483647, which a float holds as 2^31.
constexpr int LargestInt = std::numeric_limits<int>::max();
// A refund of 75 on 2147483637 would pass the int range and stops at 2147483647. Of the largest
// price, 75 % of 2^31 is exactly 1610612736. At 300 % the refund alone, 3 times 2^31, no longer
// fits, so it is cut to the largest int as well.
INSTANTIATE_TEST_SUITE_P(Board, RefundLimitTest,
                         ::testing::Values(RefundLimitCase{"OnTheLargestBalance", 0, 75, LargestInt - 10, LargestInt},
                                           RefundLimitCase{"OfTheLargestPrice", LargestInt, 75, 0, 1610612736},
                                           RefundLimitCase{"OfThriceTheLargestPrice", LargestInt, 300, 0, LargestInt}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BoardFixture, OneSecondAfterADropThePairFirstFoundIsMarked) {
  // Three equal archers wait on cells 4, 6 and 9, so the search has a choice; the swordsman only
  // serves to make the drop that starts the clock.
  OpenWith({{0, 1, 1, W::Swordman}, {4, 1, 1, W::Archer}, {6, 1, 1, W::Archer}, {9, 1, 1, W::Archer}});
  DragCell(0, 1);
  auto mergeableAlpha = [this](int cell) { return Marking(cell, "MergeableMarking").GetColor().a; };
  // Just short of the second, nothing may be marked yet. The next 0.5 bring the total to 1.4,
  // which leaves time for the marking to fade in fully.
  StepSeconds(0.9);
  EXPECT_TRUE(Field().MergeableCells().empty());
  StepSeconds(0.5);
  ASSERT_EQ(Field().MergeableCells().size(), 2u);
  // The order counts: the first pair found is 4 and 6, and cell 9 stays unmarked although its
  // stack would merge too.
  EXPECT_EQ(Field().MergeableCells()[0].Get(), &CellAt(4));
  EXPECT_EQ(Field().MergeableCells()[1].Get(), &CellAt(6));
  EXPECT_FLOAT_EQ(mergeableAlpha(4), 0.4f);
  EXPECT_FLOAT_EQ(mergeableAlpha(6), 0.4f);
  EXPECT_FLOAT_EQ(mergeableAlpha(9), 0.0f);
  pointer->Press(CellOnScreen(4));
  Step();
  EXPECT_TRUE(Field().MergeableCells().empty()) << "a pick-up switches the hint off";
  EXPECT_FLOAT_EQ(mergeableAlpha(6), 0.0f);
}

}  // namespace

namespace {

// An open window sits over the board: a drag under it must not move a stack.
struct OpenWindowCase {
  // The button that opens the window; the case's name is only a label.
  const char* name;
  const char* opener;
};

class OpenWindowTest : public BoardFixture, public ::testing::WithParamInterface<OpenWindowCase> {};

TEST_P(OpenWindowTest, BlocksTheBoardUnderIt) {
  // Two equal swordsmen, because a drag that got through to the board would merge them and show at
  // once.
  OpenWith({{3, 1, 1, W::Swordman}, {5, 1, 1, W::Swordman}}, 500);
  ClickButton(GetParam().opener);
  // The steps give the window time to open before the drag begins.
  Step(30);
  DragCell(3, 5);
  Step();
  EXPECT_EQ(Describe(StackOn(3)), (Stack{W::Swordman, 1}));
  EXPECT_EQ(Describe(StackOn(5)), (Stack{W::Swordman, 1}));
}

INSTANTIATE_TEST_SUITE_P(Windows, OpenWindowTest,
                         ::testing::Values(OpenWindowCase{"Settings", "SettingsButton"},
                                           OpenWindowCase{"Reward", "CurrencyButton"}),
                         Testing::ByName());

}  // namespace
