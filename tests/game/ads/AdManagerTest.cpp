/*
 * Drives the game's ad service against the engine's simulated ad SDK and checks the events it
 * raises, the log lines it writes, the analytics it reports and the countdown that holds back shop
 * interstitials. A test configures the SDK, starts the service through Start or StartLoaded, then
 * steps simulated time past the load, close or expiry it is interested in. Listeners added in
 * Start count events in fixture fields, and the log capture records the service's lines. Those
 * fields outlive a call to MakeRuntime, so tests that loop over several runtimes clear the ones
 * they check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ads/AdMediation.h"
#include "engine/analytics/AnalyticsLog.h"
#include "engine/analytics/AnalyticsSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppmetricaManager.h"
#include "tests/game/GameFixture.h"

using Core::AdManager;
using Engine::AdKind;
using Engine::AdSettings;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Under the default SDK times an ad has loaded 1.5 s after Init (0.5 s init, 1 s load).
constexpr double UntilLoaded = 1.6;
constexpr double AdSeconds = 5.0;

class AdManagerTest : public Testing::GameFixture {
 protected:
  // Looked up on each call, because MakeRuntime gives a test a new runtime; a reference kept from
  // before that call would belong to the old one.
  Engine::AdMediation& Sdk() { return runtime->Service<Engine::AdMediation>(); }

  // The order matters: the SDK gets its settings before Init starts it, and the listeners are in
  // place before Init so that they miss no event.
  AdManager& Start(AdSettings settings = {}, bool isTestAd = false) {
    Sdk().Configure(std::move(settings));
    AdManager* ads = Make("services")->AddComponent<AdManager>();
    ads->InitEvent.Add([this] { initEvents += 1; });
    ads->ShowRewardEvent.Add([this] { rewardClosedEvents += 1; });
    ads->RewardReadyEvent.Add([this] { rewardReadyEvents += 1; });
    ads->EndShowInterstitialEvent.Add([this] { endInterstitialEvents += 1; });
    ads->Init(isTestAd);
    return *ads;
  }
  AdManager& StartLoaded(AdSettings settings = {}) {
    AdManager& ads = Start(std::move(settings));
    StepSeconds(UntilLoaded);
    return ads;
  }
  // The analytics events reported so far, with analytics switched on.
  void SwitchAnalyticsOn() {
    // The sink has to run before the manager's Init, since Init itself reports "Start app". Tests
    // that call this therefore find that name first in AnalyticsNames.
    runtime->Service<Engine::AnalyticsSink>().Start();
    Core::AppmetricaManager::Instance()->Init();
  }
  std::vector<std::string> AnalyticsNames() {
    return Engine::AnalyticsLog::ReadNames(runtime->Service<Engine::AnalyticsSink>().FilePath());
  }
  // The service's own lines about ads, in order.
  std::vector<std::string> AdLines() const {
    // Picking lines by how they begin leaves out "Init admediation" and the initialization errors,
    // which start with a colour tag.
    std::vector<std::string> lines;
    for (const std::string& line : log.Lines())
      if (line.starts_with("Interstitial") || line.starts_with("Reward")) lines.push_back(line);
    return lines;
  }

  Engine::LogCapture log;
  int initEvents = 0;
  int rewardClosedEvents = 0;
  int rewardReadyEvents = 0;
  int endInterstitialEvents = 0;
};

TEST_F(AdManagerTest, InitializationErrorsAreLoggedOneEachBeforeTheInitLineAndInitEventFollowsOnce) {
  const std::vector<std::vector<std::string>> reports{{}, {"no network", "no ad networks configured"}};
  for (const auto& errors : reports) {
    SCOPED_TRACE(errors.size());
    MakeRuntime();
    log.Clear();
    initEvents = 0;
    AdSettings settings;
    settings.initErrors = errors;
    AdManager& ads = Start(settings);
    bool initLineBeforeEvent = false;
    // Added after Init was called, which is still in time because the SDK needs 0.5 s to
    // initialize. It reads the log at the moment of the event, so it is true only if the init line
    // was written first.
    ads.InitEvent.Add([&] { initLineBeforeEvent = log.Contains("Init admediation"); });
    // At 0.4 s initialization is still under way. The next step reaches 1.4 s, past the init at
    // 0.5 s but short of the first load at 1.5 s.
    StepSeconds(0.4);
    EXPECT_EQ(initEvents, 0);
    StepSeconds(1.0);

    std::vector<std::string> expected;
    for (const std::string& error : errors) expected.push_back("<color=red>AdMediation error " + error + "</color>");
    expected.push_back("Init admediation");
    std::vector<std::string> initLines;
    for (const std::string& line : log.Lines())
      if (line.find("AdMediation error") != std::string::npos || line.starts_with("Init ")) initLines.push_back(line);
    EXPECT_THAT(initLines, ElementsAreArray(expected));
    EXPECT_EQ(initEvents, 1);
    EXPECT_TRUE(initLineBeforeEvent);
  }
}

TEST_F(AdManagerTest, TestingModeIsSwitchedOnOnlyForTestAds) {
  Start({}, false);
  EXPECT_FALSE(Sdk().IsTesting());
  MakeRuntime();
  Start({}, true);
  EXPECT_TRUE(Sdk().IsTesting());
}

TEST_F(AdManagerTest, LoadedAdsAreShowableUnlessTheyArePrecacheAds) {
  for (const bool precache : {false, true}) {
    SCOPED_TRACE(precache ? "precache" : "ordinary");
    MakeRuntime();
    rewardReadyEvents = 0;
    AdSettings settings;
    settings.kinds[AdKind::Interstitial].precache = precache;
    settings.kinds[AdKind::RewardedVideo].precache = precache;
    AdManager& ads = StartLoaded(settings);
    // The SDK counts a precache ad as loaded, so the refusals below come from the service's own
    // check and not from a missing ad.
    ASSERT_TRUE(Sdk().IsLoaded(AdKind::Interstitial));
    ASSERT_TRUE(Sdk().IsLoaded(AdKind::RewardedVideo));
    EXPECT_EQ(ads.CanShowInterstitial(), !precache);
    EXPECT_EQ(ads.CanShowReward(), !precache);
    EXPECT_EQ(rewardReadyEvents, precache ? 0 : 1);
  }
}

TEST_F(AdManagerTest, NothingLoadedMeansNothingShowable) {
  AdSettings settings;
  settings.adsEnabled = false;
  AdManager& ads = StartLoaded(settings);
  EXPECT_FALSE(ads.CanShowInterstitial());
  EXPECT_FALSE(ads.CanShowReward());
  ads.ShowInterstitial();
  Step();
  EXPECT_FALSE(Sdk().Showing());
  EXPECT_TRUE(log.Contains("Interstitial not ready"));
}

TEST_F(AdManagerTest, ShowRewardWithAVideoReportsItAndShowsItAndTheCloseRaisesShowRewardEvent) {
  AdManager& ads = StartLoaded();
  SwitchAnalyticsOn();
  ads.ShowReward("get_gold");
  Step();
  ASSERT_TRUE(Sdk().Showing());
  EXPECT_EQ(Sdk().Showing()->kind, AdKind::RewardedVideo);
  // The reason passed to ShowReward does not reach the SDK, which gets the default placement; it
  // shows up just as the ending of the analytics event's name.
  EXPECT_EQ(Sdk().Showing()->placement, AdManager::DefaultPlacement);
  EXPECT_THAT(AnalyticsNames(), ElementsAre("Start app", "show_reward_get_gold"));
  EXPECT_EQ(rewardClosedEvents, 0);
  StepSeconds(AdSeconds);
  EXPECT_FALSE(Sdk().Showing());
  EXPECT_EQ(rewardClosedEvents, 1);
  // A new video was asked for when this one went on screen.
  StepSeconds(1.0);
  EXPECT_TRUE(ads.CanShowReward());
  EXPECT_EQ(rewardReadyEvents, 2);
}

TEST_F(AdManagerTest, ShowRewardWithoutAVideoReportsItNotReadyAndShowsNothing) {
  AdSettings settings;
  settings.adsEnabled = false;
  AdManager& ads = StartLoaded(settings);
  SwitchAnalyticsOn();
  ads.ShowReward("get_gold");
  Step();
  EXPECT_FALSE(Sdk().Showing());
  EXPECT_THAT(AnalyticsNames(), ElementsAre("Start app", "reward_not_ready_get_gold"));
  EXPECT_TRUE(log.Contains("Reward not ready"));
  EXPECT_EQ(rewardClosedEvents, 0);
}

TEST_F(AdManagerTest, ClosingARewardedVideoEarlyStillRaisesShowRewardEvent) {
  AdManager& ads = StartLoaded();
  ads.ShowReward("get_gold");
  // Half a second is enough for the video to be on screen but too short for its replacement, which
  // takes 1 s to load. That is why the expected lines hold a single "Reward Loaded".
  StepSeconds(0.5);
  ASSERT_TRUE(Sdk().CloseShowing());
  Step();
  EXPECT_EQ(rewardClosedEvents, 1);
  EXPECT_THAT(AdLines(), ElementsAre("Interstitial Loaded", "Reward Loaded", "Reward shown", "Reward closed"));
}

// Each SDK callback writes the service's own line, typos and all.
TEST_F(AdManagerTest, EachCallbackWritesItsLogLine) {
  struct Case {
    const char* name;
    // May be left empty for default settings, so the loop tests it first: calling an empty
    // std::function throws. The act function has no such test and must be set, with none for cases
    // that do nothing.
    std::function<void(AdSettings&)> configure;
    std::function<void(AdManager&, Engine::AdMediation&)> act;
    std::vector<std::string> lines;
  };
  const auto none = [](AdManager&, Engine::AdMediation&) {};
  const std::vector<Case> cases{
      {"load failures", [](AdSettings& s) { s.fillRate = 0; }, none,
       {"Interstitial load Failed", "Reward load Failed"}},
      {"interstitial shown, clicked and closed", {},
       [](AdManager& ads, Engine::AdMediation& sdk) {
         ads.ShowInterstitial();
         // The ad needs frames to come on screen before it can be clicked. Its replacement loads
         // about 1 s after the show and the ad runs for longer, so the second "Interstitial
         // Loaded" comes between the click and the close.
         Engine::Runtime::Current().RunFrames(2);
         sdk.ClickShowing();
       },
       {"Interstitial Loaded", "Reward Loaded", "Interstitial shown", "Interstitial clicked", "Interstitial Loaded",
        "Interstitial closed"}},
      {"show failures",
       [](AdSettings& s) {
         s.kinds[AdKind::Interstitial].failShow = true;
         s.kinds[AdKind::RewardedVideo].failShow = true;
       },
       [](AdManager& ads, Engine::AdMediation&) {
         ads.ShowInterstitial();
         ads.ShowReward("get_gold");
       },
       {"Interstitial Loaded", "Reward Loaded", "Interstitial failed show", "Reward failed show",
        "Interstitial Loaded", "Reward Loaded"}},
      {"reward clicked", {},
       [](AdManager& ads, Engine::AdMediation& sdk) {
         ads.ShowReward("get_gold");
         Engine::Runtime::Current().RunFrames(2);
         sdk.ClickShowing();
       },
       {"Interstitial Loaded", "Reward Loaded", "Reward shown", "Reward clicked", "Reward Loaded", "Reward closed"}},
      {"expiry",
       [](AdSettings& s) {
         // Loaded at 1.5 s, the ads expire at 5.5 s and their replacements load at 6.5 s. The run
         // ends at 1.6 + 6.5 = 8.1 s, before those expire at 10.5 s.
         s.kinds[AdKind::Interstitial].expireSeconds = 4;
         s.kinds[AdKind::RewardedVideo].expireSeconds = 4;
       },
       none,
       {"Interstitial Loaded", "Reward Loaded", "Interstitial expiredLogManager", "Reward expired",
        "Interstitial Loaded", "Reward Loaded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeRuntime();
    log.Clear();
    AdSettings settings;
    if (c.configure) c.configure(settings);
    AdManager& ads = StartLoaded(settings);
    c.act(ads, Sdk());
    // Long enough for a shown ad to end and a new one to load, short of a second expiry.
    StepSeconds(AdSeconds + 1.5);
    EXPECT_THAT(AdLines(), ElementsAreArray(c.lines));
  }
}

TEST_F(AdManagerTest, AnInterstitialRaisesEndShowInterstitialEventWhenShownAndAgainWhenClosed) {
  AdManager& ads = StartLoaded();
  ads.ShowInterstitial();
  Step(2);
  EXPECT_EQ(endInterstitialEvents, 1);
  EXPECT_TRUE(ads.timeGo);
  StepSeconds(AdSeconds);
  EXPECT_EQ(endInterstitialEvents, 2);
}

TEST_F(AdManagerTest, AnExpiredInterstitialRaisesEndShowInterstitialEventButStartsNoCountdown) {
  AdSettings settings;
  settings.kinds[AdKind::Interstitial].expireSeconds = 2;
  AdManager& ads = StartLoaded(settings);
  // The ad loads at 1.5 s and expires at 3.5 s, and this step ends at 3.6 s. The event alone
  // therefore doesn't mean that an ad was shown; timeGo tells the two apart.
  StepSeconds(2.0);
  EXPECT_EQ(endInterstitialEvents, 1);
  EXPECT_FALSE(ads.timeGo);
  EXPECT_FALSE(ads.timeFinished);
}

TEST_F(AdManagerTest, ShopInterstitialWaitsForTheCountdownInGameTimeAfterEachInterstitial) {
  AdManager& ads = StartLoaded();
  ASSERT_TRUE(ads.CanShowInterstitial());
  // A loaded ad is not enough for the shop: a countdown must have finished, and none has started
  // before the first interstitial is shown.
  EXPECT_FALSE(ads.CanShowInterstitialShop());
  EXPECT_FALSE(ads.timeGo);

  ads.ShowInterstitial();
  Step(2);
  EXPECT_TRUE(ads.timeGo);
  StepSeconds(60);
  // A pause in game time holds the countdown.
  Engine::Time::SetTimeScale(0);
  StepSeconds(100);
  Engine::Time::SetTimeScale(1);
  // The 60 s before the pause and these 59 s make 119 s of game time, with the 100 s at time scale
  // 0 left out. The next 1.1 s carry the countdown past its end at 120 s.
  StepSeconds(59);
  EXPECT_TRUE(ads.CanShowInterstitial());
  EXPECT_FALSE(ads.CanShowInterstitialShop());
  StepSeconds(1.1);
  EXPECT_TRUE(ads.CanShowInterstitialShop());
  EXPECT_FALSE(ads.timeGo);
  // A finished countdown is set back to its full length, ready for the next interstitial to start
  // it.
  EXPECT_FLOAT_EQ(ads.currentTimeInterstitial, AdManager::timeInterstitial);

  ads.ShowInterstitial();
  Step(2);
  EXPECT_FALSE(ads.CanShowInterstitialShop());
  EXPECT_TRUE(ads.timeGo);
}

TEST_F(AdManagerTest, AnInterstitialDuringTheCountdownDoesNotRestartIt) {
  AdManager& ads = StartLoaded();
  ads.ShowInterstitial();
  Step(2);
  StepSeconds(60);
  ASSERT_TRUE(ads.CanShowInterstitial());
  ads.ShowInterstitial();
  Step(2);
  // This makes 119 s since the first ad, so the countdown ends within the next 1.1 s. Had the
  // second ad restarted it, it would run until about 180 s.
  StepSeconds(59);
  EXPECT_TRUE(ads.timeGo);
  StepSeconds(1.1);
  EXPECT_TRUE(ads.timeFinished);
  EXPECT_FALSE(ads.timeGo);
}

TEST_F(AdManagerTest, SetCanShowAdPausesAndResumesTheCountdown) {
  AdManager& ads = StartLoaded();
  ads.ShowInterstitial();
  // Paused after the ad has closed, since the close itself would resume it.
  StepSeconds(6);
  ads.SetCanShowAd(false);
  StepSeconds(200);
  ads.SetCanShowAd(true);
  // The 6 s before the pause and these 113 s make 119 s, just short of the end; the 200 s while
  // paused do not count.
  StepSeconds(113);
  EXPECT_FALSE(ads.timeFinished);
  StepSeconds(1.2);
  EXPECT_TRUE(ads.timeFinished);
}

TEST_F(AdManagerTest, ADestroyedServiceIsNoLongerCalledBySdkCallbacks) {
  AdManager& ads = Start();
  // Destroyed before the SDK has initialized, so the load callbacks come due with the service
  // gone. The ads reference must not be used after the next Step.
  runtime->Destroy(&ads.gameObject());
  Step();
  StepSeconds(UntilLoaded);
  EXPECT_THAT(AdLines(), IsEmpty());
}

}  // namespace
