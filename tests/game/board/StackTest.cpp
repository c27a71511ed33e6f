/*
 * Checks a stack of units by itself: which amounts it announces or refuses, and how high it stands
 * when held or placed.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/board/MergeObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Vantor::Merge::MergeObject;

class StackTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    stack = Make("Stack")->AddComponent<MergeObject>();
    // Records the announcements in order, so a missing or extra one shows as well as a wrong one.
    stack->AmountUpdated.Add([this](int amount, bool isFull) { updates.emplace_back(amount, isFull); });
  }
  MergeObject* stack = nullptr;
  std::vector<std::pair<int, bool>> updates;
};

TEST_F(StackTest, AmountsAboveOneAreAnnouncedWithWhetherTheStackIsFull) {
  // Setting 1 announces nothing, and 5 is the first amount reported as full.
  for (int amount : {4, 1, 5, 8}) stack->SetAmount(amount);
  EXPECT_EQ(stack->Amount(), 8);
  EXPECT_EQ(updates, (std::vector<std::pair<int, bool>>{{4, false}, {5, true}, {8, true}}));
}

TEST_F(StackTest, AnAmountBelowOneIsRefusedAndTheStackKeepsItsAmount) {
  stack->SetAmount(4);
  try {
    stack->SetAmount(0);
    FAIL() << "no error";
  } catch (const Engine::ArgumentOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "amount can't be less, than 1! Now it equals 0!");
  }
  EXPECT_EQ(stack->Amount(), 4);
}

TEST_F(StackTest, TheStackStandsAndHoversAtItsOwnHeightsWhateverThePointsHeight) {
  // The point's own heights, 7 here and 2 below, are ignored: 1.5 while held, 0.5 once placed.
  stack->MoveTowardsPointer({1, 7, 2});
  EXPECT_TRUE(stack->IsPickedUp());
  EXPECT_EQ(stack->transform().Position(), (Engine::Vector3{1, 1.5f, 2}));
  stack->PlaceOnCentralPoint({3, 2, 4});
  EXPECT_FALSE(stack->IsPickedUp());
  EXPECT_EQ(stack->transform().Position(), (Engine::Vector3{3, 0.5f, 4}));
}

}  // namespace
