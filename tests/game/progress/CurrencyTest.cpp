/*
 * Checks how the player's balance and the three price levels change, are announced and are stored,
 * and how the label and the plus image react on screen. The handler tests write raw values into
 * the settings, create a handler over them and then compare its return values, its events and the
 * settings it leaves behind. Parameterised cases push stored levels and balances to the ends of
 * the int range. The view tests drive a real handler and step time forward to see when the
 * displayed number and the scales change.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/progress/CurrencyHandler.h"
#include "game/progress/CurrencyView.h"
#include "tests/game/GameFixture.h"

namespace {

class CurrencyTest : public Testing::GameFixture {
 protected:
  // The settings are written before the handler exists, because tests ask for balances and prices
  // without running a frame first. The listener is attached after creation, so events holds what
  // is announced from then on.
  CurrencyHandler* StartWithBalance(int balance, int warriorLevel = 0) {
    Engine::Settings::SetInt("CurrencyAmount", balance);
    Engine::Settings::SetInt("AddUnitLevel", warriorLevel);
    CurrencyHandler* handler = Make("currency")->AddComponent<CurrencyHandler>();
    handler->CurrencyAmountChanged.Add([this](int amount, bool grew) { events.push_back({amount, grew}); });
    return handler;
  }
  struct Change {
    int amount;
    bool grew;
    // Lets a test compare the whole event history in one go, which also catches extra or reordered
    // events.
    bool operator==(const Change&) const = default;
  };
  std::vector<Change> events;
};

TEST_F(CurrencyTest, AnnouncesTheStartingBalanceWhenFirstStarted) {
  StartWithBalance(70);
  // The listener was added after the component and still hears the balance, so the announcement
  // belongs to the first frame and not to creation. It is reported with grew false, as nothing was
  // gained.
  Step();
  EXPECT_EQ(events, (std::vector<Change>{{70, false}}));
}

TEST_F(CurrencyTest, ABuyPaysTheCurrentPriceAndRaisesItForTheNextOne) {
  CurrencyHandler* handler = StartWithBalance(100);
  int priceSeenDuringEvent = -1;
  // A second listener asks for the price from inside the event, to pin down the order of steps
  // within a purchase.
  handler->CurrencyAmountChanged.Add([&](int, bool) { priceSeenDuringEvent = handler->CurrentWarriorCost(); });
  EXPECT_TRUE(handler->TryBuyWarrior());
  EXPECT_EQ(handler->CurrentMoneyAmount(), 0);
  EXPECT_EQ(events, (std::vector<Change>{{0, false}}));
  EXPECT_EQ(priceSeenDuringEvent, 100) << "the price level moves after the event";
  EXPECT_EQ(Engine::Settings::GetInt("AddUnitLevel"), 1);
  // Level 0 costs 100 and takes the balance from 100 to 0; level 1 then costs 100 + 50 = 150.
  EXPECT_EQ(handler->CurrentWarriorCost(), 150);
}

TEST_F(CurrencyTest, AnUncoveredPurchaseChangesNothing) {
  // Level 1 costs 150, so 149 is one short.
  CurrencyHandler* handler = StartWithBalance(149, 1);
  EXPECT_FALSE(handler->TryBuyWarrior());
  // An amount equal to the balance still counts as covered.
  EXPECT_TRUE(handler->IsAbleToDecreaseCurrencyAmount(149));
  EXPECT_EQ(handler->CurrentMoneyAmount(), 149);
  EXPECT_TRUE(events.empty());
}

TEST_F(CurrencyTest, ArcherAndUnitAmountShareOnePriceLevel) {
  CurrencyHandler* handler = StartWithBalance(1000);
  EXPECT_TRUE(handler->TryBuyAcrcher());
  EXPECT_EQ(handler->CurrentArcherCost(), 150);
  EXPECT_TRUE(handler->TryBuyAcrcher());
  EXPECT_EQ(Engine::Settings::GetInt("UpgradeUnitAmountLevel"), 2);
  // The two purchases cost 100 and 150, and 1000 - 250 = 750. Had the level not moved after the
  // first, 800 would be left.
  EXPECT_EQ(handler->CurrentMoneyAmount(), 750);
}

TEST_F(CurrencyTest, ACellPurchaseLogsTheNextLevelAndStoresIt) {
  Engine::Settings::SetInt("CellsBought", 2);
  CurrencyHandler* handler = StartWithBalance(500);
  Engine::LogCapture log;
  // Two cells already bought give 100 + 2 * 50 = 200.
  EXPECT_EQ(handler->CurrentCellCost(), 200);
  EXPECT_TRUE(handler->TryBuyCell());
  EXPECT_TRUE(log.Contains("TryBuyCell   _currentCellLevel = 3"));
  EXPECT_EQ(Engine::Settings::GetInt("CellsBought"), 3);
}

TEST_F(CurrencyTest, IncreasesAnnounceGrowthAndRefuseNegativeAmounts) {
  CurrencyHandler* handler = StartWithBalance(10);
  handler->IncreaseCurrencyAmount(0);
  // Adding 0 leaves the balance at 10 but is still announced, and as growth.
  EXPECT_EQ(events, (std::vector<Change>{{10, true}}));
  try {
    handler->IncreaseCurrencyAmount(-5);
    FAIL();
  } catch (const Engine::ArgumentOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "Currency amount can't be less, than 0! Now it equals -5.");
  }
  EXPECT_THROW((void)handler->IsAbleToDecreaseCurrencyAmount(-1), Engine::ArgumentOutOfRangeException);
  EXPECT_EQ(handler->CurrentMoneyAmount(), 10);
  // Neither refused call may raise an event, so the one from adding 0 is still alone.
  EXPECT_EQ(events.size(), 1u);
  Step();
  // A new runtime has to read the balance back from what was stored, not from the handler's
  // memory.
  MakeRuntime();
  EXPECT_EQ(Engine::Settings::GetInt("CurrencyAmount"), 10);
}

constexpr int Largest = std::numeric_limits<int>::max();

// Levels far past what play reaches, or below 0 after an edit of the store,
// still give a price between the first one and the largest balance.
struct StoredLevelCase {
  const char* name;
  int level;
  int price;
};

// Inherits the balance helpers and adds the parameter, so these cases run on the same setup as the
// plain tests.
class StoredLevelTest : public CurrencyTest, public ::testing::WithParamInterface<StoredLevelCase> {};

TEST_P(StoredLevelTest, GivesAPriceThatCanBePaid) {
  // Each of the three prices has its own key but the same formula, so one expected price serves
  // them all.
  for (const char* key : {"AddUnitLevel", "UpgradeUnitAmountLevel", "CellsBought"})
    Engine::Settings::SetInt(key, GetParam().level);
  const CurrencyHandler* handler = Make("currency")->AddComponent<CurrencyHandler>();
  EXPECT_EQ(handler->CurrentWarriorCost(), GetParam().price);
  EXPECT_EQ(handler->CurrentArcherCost(), GetParam().price);
  EXPECT_EQ(handler->CurrentCellCost(), GetParam().price);
}

// 100 + 50 per level; 42949670 levels reach 2147483600, one more would pass the limit.
INSTANTIATE_TEST_SUITE_P(Levels, StoredLevelTest,
                         ::testing::Values(StoredLevelCase{"Five", 5, 350}, StoredLevelCase{"BelowZero", -5, 100},
                                           StoredLevelCase{"LowestInt", std::numeric_limits<int>::min(), 100},
                                           StoredLevelCase{"JustBelowTheLimit", 42949670, 2147483600},
                                           StoredLevelCase{"PastTheLimit", 42949671, Largest},
                                           StoredLevelCase{"LargestInt", Largest, Largest}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// storedBalance goes into the settings as it is, even when invalid; balance is what must remain
// after adding amount.
struct IncreaseCase {
  const char* name;
  int storedBalance;
  int amount;
  int balance;
};

class BalanceIncreaseTest : public CurrencyTest, public ::testing::WithParamInterface<IncreaseCase> {};

// Adding 100 to a balance 5 below the limit would overflow an int, so the sum must stop at the
// limit. The event reports the capped balance with grew true, even when the balance was already at
// its largest and did not move. For the stored -50 the result is 10 and not -40, because a
// negative stored balance counts as 0.
TEST_P(BalanceIncreaseTest, StopsAtTheLargestBalance) {
  CurrencyHandler* handler = StartWithBalance(GetParam().storedBalance);
  handler->IncreaseCurrencyAmount(GetParam().amount);
  EXPECT_EQ(handler->CurrentMoneyAmount(), GetParam().balance);
  EXPECT_EQ(events, (std::vector<Change>{{GetParam().balance, true}}));
  EXPECT_EQ(Engine::Settings::GetInt("CurrencyAmount"), GetParam().balance);
}

INSTANTIATE_TEST_SUITE_P(Balances, BalanceIncreaseTest,
                         ::testing::Values(IncreaseCase{"Ordinary", 10, 5, 15},
                                           IncreaseCase{"UpToTheLimit", Largest - 5, 5, Largest},
                                           IncreaseCase{"PastTheLimit", Largest - 5, 100, Largest},
                                           IncreaseCase{"LargestOnLargest", Largest, Largest, Largest},
                                           IncreaseCase{"StoredBelowZero", -50, 10, 10}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// At this level the price is itself the largest int, so the purchase empties the balance exactly.
// Raising the level once more would overflow, and a negative level would bring the price back down
// to 100, so the level has to stay put.
TEST_F(CurrencyTest, APurchaseAtTheLargestPriceLevelKeepsThatLevel) {
  CurrencyHandler* handler = StartWithBalance(Largest, Largest);
  EXPECT_TRUE(handler->TryBuyWarrior());
  EXPECT_EQ(handler->CurrentMoneyAmount(), 0);
  EXPECT_EQ(Engine::Settings::GetInt("AddUnitLevel"), Largest);
  EXPECT_EQ(handler->CurrentWarriorCost(), Largest);
}

class CurrencyViewTest : public Testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    handler = Make("currency")->AddComponent<CurrencyHandler>();
    Engine::GameObject* viewObject = Make("view");
    label = Make("label", &viewObject->transform())->AddComponent<Engine::UI::Text>();
    plus = Make("plus", &viewObject->transform());
    view = viewObject->AddComponent<CurrencyView>();
    view->_currencyText = label;
    view->plusImage = plus;
    // The view was added before its label and image were assigned, so it is switched off and on
    // again to run its enabling step with both in place.
    viewObject->SetActive(false);
    viewObject->SetActive(true);  // subscribes with its fields set
    Step();
  }
  CurrencyHandler* handler = nullptr;
  Engine::UI::Text* label = nullptr;
  Engine::GameObject* plus = nullptr;
  CurrencyView* view = nullptr;
};

// The checks fall about 0.45, 0.55 and 1.05 seconds after the first increase. The second increase
// arrives at 0.1, while the first is still waiting to show, yet 50 appears before 75: it neither
// replaces the pending number nor restarts the animation.
TEST_F(CurrencyViewTest, AGrowingBalanceShowsAfterTheSwell) {
  EXPECT_EQ(label->GetText(), "0");
  handler->IncreaseCurrencyAmount(50);
  StepSeconds(0.1);
  handler->IncreaseCurrencyAmount(25);
  StepSeconds(0.35);
  EXPECT_EQ(label->GetText(), "0") << "the old number shows through the wait and the swell";
  EXPECT_GT(label->transform().LocalScale().x, 1.0f);
  StepSeconds(0.1);
  EXPECT_EQ(label->GetText(), "50");
  StepSeconds(0.5);
  EXPECT_EQ(label->GetText(), "75");
  EXPECT_NEAR(label->transform().LocalScale().x, 1.0f, 1e-4);
}

// Were the second call to start another pulse, a single stop could leave one running. The check a
// full second later makes sure nothing moves the scale away from 1 again.
TEST_F(CurrencyViewTest, ThePlusPulseStartsOnceAndStopsAtScaleOne) {
  view->ShowAnimationNotHaveGold();
  view->ShowAnimationNotHaveGold();
  StepSeconds(0.3);
  EXPECT_GT(plus->transform().LocalScale().x, 1.0f);
  view->StopAnimationNotHaveGold();
  Step(2);
  EXPECT_NEAR(plus->transform().LocalScale().x, 1.0f, 1e-4);
  StepSeconds(1.0);
  EXPECT_NEAR(plus->transform().LocalScale().x, 1.0f, 1e-4);
}

}  // namespace
