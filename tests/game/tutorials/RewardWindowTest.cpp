// The gold gift window as the player meets it at the currency counter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/ui/RewardWindowContent.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/ads/RewardWindow.h"
#include "game/progress/CurrencyHandler.h"
#include "game/progress/CurrencyView.h"
#include "tests/game/tutorials/PlayerFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr double SlideSeconds = 0.35;

Engine::AdSettings NoVideo() {
  Engine::AdSettings settings;
  settings.kinds[Engine::AdKind::RewardedVideo].failLoad = true;
  return settings;
}

class RewardWindowTest : public Testing::PlayerFixture {
 protected:
  // The counter, its view and the window, as the merge scene has them.
  void Open(int storedStep, Engine::AdSettings settings = {}) {
    if (storedStep > 0) Engine::Settings::SetInt("CountRewardGold", storedStep);
    StartServices(std::move(settings));
    Make("CurrencyHandler")->AddComponent<CurrencyHandler>();
    Engine::GameObject* canvas = Content::Ui::ScreenCanvas("Canvas", 0);
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    Engine::GameObject* counter =
        Content::Ui::Element(canvas->transform(), "Counter", Content::Ui::Place::At({0.5f, 1}, {0, -100}, {300, 100}));
    auto* view = counter->AddComponent<CurrencyView>();
    view->_currencyText = Content::Ui::Label(counter->transform(), "Amount", Content::Ui::Place::Fill(), "", 40);
    view->plusImage = Content::Ui::Element(counter->transform(), "Plus", Content::Ui::Place::At({1, 0.5f}, {}, {50, 50}));
    window = Content::Ui::BuildRewardWindow(*view);
    Content::Ui::BuildCurrencyButton(counter->transform(), *window);
    window->HideWindowEvent.Add([this] { ++hiddenEvents; });
    StepSeconds(UntilAdsLoaded);
    ForgetEvents();
  }

  void OpenWindow() {
    Click("CurrencyButton");
    StepSeconds(SlideSeconds);
  }

  int Balance() const { return CurrencyHandler::Instance()->CurrentMoneyAmount(); }
  int StoredStep() const { return Engine::Settings::GetInt("CountRewardGold", 1); }
  std::string Gold() const { return window->goldText->GetText(); }
  bool IsOpen() const { return window->blackout->ActiveSelf(); }

  RewardWindow* window = nullptr;
  int hiddenEvents = 0;
};

TEST_F(RewardWindowTest, FirstGiftIsFreeShowsNoVideoIconAndSendsNoEvent) {
  Open(0);
  OpenWindow();
  EXPECT_EQ(Gold(), "5000");
  EXPECT_EQ(window->getRewardText->GetText(), "Reward");
  EXPECT_EQ(window->getText->GetText(), "Collect");
  EXPECT_FALSE(window->adImage->ActiveSelf());
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(window->substrate->transform().LocalPosition(), (Engine::Vector3{0, 0, 0}));

  Click("GetButton");
  StepSeconds(SlideSeconds);
  EXPECT_EQ(Balance(), 5000);
  EXPECT_EQ(StoredStep(), 2);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(hiddenEvents, 1);
  EXPECT_THAT(Events(), IsEmpty());
}

// The panel takes a while to slide out: a second press meanwhile is not a second claim.
TEST_F(RewardWindowTest, PressesWhileThePanelSlidesOutAreIgnored) {
  Open(0, NoVideo());
  OpenWindow();
  Click("GetButton");
  Click("GetButton");
  Click("CloseButton");
  StepSeconds(SlideSeconds);
  EXPECT_EQ(Balance(), 5000);
  EXPECT_EQ(StoredStep(), 2);
  EXPECT_EQ(hiddenEvents, 1);
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(RewardWindowTest, LaterGiftIsGrantedWhenTheVideoCloses) {
  Open(3);
  OpenWindow();
  EXPECT_EQ(Gold(), "15000");
  EXPECT_TRUE(window->adImage->ActiveSelf());

  Click("GetButton");
  EXPECT_TRUE(Sdk().Showing().has_value());
  EXPECT_EQ(Balance(), 0) << "nothing before the video closes";

  ASSERT_TRUE(Sdk().CloseShowing());  // closed early: the reward comes all the same
  StepSeconds(SlideSeconds);
  EXPECT_EQ(Balance(), 15000);
  EXPECT_EQ(StoredStep(), 4);
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(Events(), ElementsAre("open_reward_window", "show_reward_get_gold"));
}

TEST_F(RewardWindowTest, LaterGiftWithoutAVideoIsGrantedAtOnce) {
  Open(3, NoVideo());
  OpenWindow();
  Click("GetButton");
  EXPECT_EQ(Balance(), 15000);
  EXPECT_EQ(StoredStep(), 4);
  EXPECT_THAT(Events(), ElementsAre("open_reward_window", "reward_not_ready"));
}

TEST_F(RewardWindowTest, ClosingGrantsNothingAndKeepsTheStep) {
  Open(2);
  OpenWindow();
  Click("CloseButton");
  StepSeconds(SlideSeconds);
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(StoredStep(), 2);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(window->substrate->transform().LocalPosition(), (Engine::Vector3{RewardWindow::OFFSET_SUBSTRATE, 0, 0}));
  EXPECT_EQ(hiddenEvents, 1);
  EXPECT_THAT(Events(), ElementsAre("open_reward_window", "close_reward_window"));
}

// A video that fails to show leaves the window open; collecting again must
// not stack a second grant onto the next video that closes.
TEST_F(RewardWindowTest, CollectAgainAfterAFailedVideoGrantsOnce) {
  Engine::AdSettings failing;
  failing.kinds[Engine::AdKind::RewardedVideo].failShow = true;
  Open(2, failing);
  OpenWindow();
  Click("GetButton");
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(window->IsWaitingForVideo());

  Engine::AdSettings working;
  Sdk().Configure(working);
  StepSeconds(UntilAdsLoaded);  // the service asks for a new video after the failure
  Click("GetButton");
  ASSERT_TRUE(Sdk().CloseShowing());
  StepSeconds(SlideSeconds);
  EXPECT_EQ(Balance(), 10000);
  EXPECT_EQ(StoredStep(), 3);
  EXPECT_FALSE(window->IsWaitingForVideo());
}

TEST_F(RewardWindowTest, GrantWithoutAVideoDropsTheClaimOfAFailedOne) {
  Engine::AdSettings failing;
  failing.kinds[Engine::AdKind::RewardedVideo].failShow = true;
  Open(2, failing);
  OpenWindow();
  Click("GetButton");
  Step();  // the failure is reported; no video is loaded now
  Click("GetButton");
  EXPECT_EQ(Balance(), 10000);

  Sdk().Configure({});
  StepSeconds(UntilAdsLoaded);
  Core::AdManager::Instance()->ShowReward("get_gold");
  ASSERT_TRUE(Sdk().CloseShowing());
  Step(2);
  EXPECT_EQ(Balance(), 10000);
  EXPECT_EQ(StoredStep(), 3);
}

// The claimed gift and its step are in the store on disk at once, with no purchase needed to save them.
TEST_F(RewardWindowTest, AGiftSurvivesARestart) {
  Open(0);
  OpenWindow();
  Click("GetButton");
  StepSeconds(SlideSeconds);
  MakeRuntime();
  EXPECT_EQ(Engine::Settings::GetInt("CurrencyAmount"), 5000);
  EXPECT_EQ(Engine::Settings::GetInt("CountRewardGold"), 2);
}

// Steps far past what play reaches, or below the first after an edit of the store.
struct StoredStepCase {
  const char* name;
  int storedStep;
  const char* shown;
  bool needsVideo;
  int granted;
  int nextStep;
};

class StoredStepTest : public RewardWindowTest, public ::testing::WithParamInterface<StoredStepCase> {};

TEST_P(StoredStepTest, GrantsAGiftWithinTheLargestBalance) {
  Engine::Settings::SetInt("CountRewardGold", GetParam().storedStep);
  Open(0, NoVideo());
  OpenWindow();
  EXPECT_EQ(Gold(), GetParam().shown);
  EXPECT_EQ(window->adImage->ActiveSelf(), GetParam().needsVideo);
  Click("GetButton");
  EXPECT_EQ(Balance(), GetParam().granted);
  EXPECT_EQ(StoredStep(), GetParam().nextStep);
}

constexpr int LargestInt = std::numeric_limits<int>::max();
// 429496 steps of 5000 are 2147480000; the next passes the limit.
INSTANTIATE_TEST_SUITE_P(
    Steps, StoredStepTest,
    ::testing::Values(StoredStepCase{"BelowTheFirst", -3, "5000", false, 5000, 2},
                      StoredStepCase{"Zero", 0, "5000", false, 5000, 2},
                      StoredStepCase{"JustBelowTheLimit", 429496, "2147480000", true, 2147480000, 429497},
                      StoredStepCase{"PastTheLimit", 429497, "2147483647", true, LargestInt, 429498},
                      StoredStepCase{"LargestInt", LargestInt, "2147483647", true, LargestInt, LargestInt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
