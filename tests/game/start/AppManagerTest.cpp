/*
 * Runs the application's start sequence on simulated time: the ad service is initialised,
 * analytics start if switched on, and the board scene opens. Launch configures the ad SDK and
 * starts the analytics sink, then loads a start scene whose build function creates the services
 * and passes the build settings to the AppManager. The tests vary when the ad SDK reports ready
 * against the AppManager's five-second wait. Counted board openings and log lines show that a step
 * which two paths could trigger still happens once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdMediation.h"
#include "engine/analytics/AnalyticsLog.h"
#include "engine/analytics/AnalyticsSink.h"
#include "engine/core/Debug.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppmetricaManager.h"
#include "game/settings/Localizator.h"
#include "game/shell/LogManager.h"
#include "game/start/AppManager.h"
#include "tests/game/GameFixture.h"

using Core::AppManager;
using Core::AppmetricaManager;
using Localization::Localizator;
using Localization::TypeLanguage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A test names only the settings it changes. The defaults are logging on, with analytics and test
// ads off.
struct BuildSettings {
  bool isNeedLog = true;
  bool analyticIsActive = false;
  bool isTestAd = false;
};

// A start scene holding the services and the AppManager, and a board scene that counts its openings.
class AppManagerTest : public Testing::GameFixture {
 protected:
  void Launch(BuildSettings settings, Engine::AdSettings ads = {}) {
    // The SDK's timings and errors have to be in place before the start scene's services set it
    // going.
    runtime->Service<Engine::AdMediation>().Configure(std::move(ads));
    runtime->Service<Engine::AnalyticsSink>().Start();
    // The settings are captured by copy, because the registered function outlives this call.
    runtime->Scenes().Register("Start", [settings] {
      Engine::GameObject* services = Engine::Runtime::Current().CreateObject("services");
      services->AddComponent<Logs::LogManager>();
      services->AddComponent<Localizator>();
      services->AddComponent<Core::AdManager>();
      services->AddComponent<AppmetricaManager>();
      // The AppManager is added last, so the services it works with are already on the object.
      auto* app = services->AddComponent<AppManager>();
      app->isNeedLog = settings.isNeedLog;
      app->analyticIsActive = settings.analyticIsActive;
      app->isTestAd = settings.isTestAd;
    });
    runtime->Scenes().Register("MergeScene", [this] { boardOpenings += 1; });
    runtime->Scenes().LoadScene(0);
    Step();
  }
  std::string ActiveScene() { return runtime->ActiveScene().Name(); }
  std::vector<std::string> AnalyticsNames() {
    return Engine::AnalyticsLog::ReadNames(runtime->Service<Engine::AnalyticsSink>().FilePath());
  }

  // The capture belongs to the fixture, so it is in place before Launch and also sees the messages
  // of the first step.
  Engine::LogCapture log;
  int boardOpenings = 0;
};

TEST_F(AppManagerTest, TheBoardOpensOnceAfterTheAdServiceIsReadyWithAnalyticsStartedOnlyWhenActive) {
  for (const bool analytics : {false, true}) {
    SCOPED_TRACE(analytics ? "analytics on" : "analytics off");
    // Each pass gets a new runtime, and with it new scenes and services. The log and the counter
    // belong to the fixture and have to be reset by hand.
    MakeRuntime();
    log.Clear();
    boardOpenings = 0;
    Launch({.analyticIsActive = analytics});
    EXPECT_TRUE(AppManager::Instance()->IsStartApp());
    // With the default ad settings the SDK becomes ready between this check at 0.4 s and the next
    // one at 0.6 s.
    StepSeconds(0.4);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_EQ(boardOpenings, 0);

    StepSeconds(0.2);
    EXPECT_EQ(ActiveScene(), "MergeScene");
    // The extra seconds would expose a second opening.
    StepSeconds(3);
    EXPECT_EQ(boardOpenings, 1);
    EXPECT_EQ(log.Count("Init localanalytics"), analytics ? 1u : 0u);
    EXPECT_EQ(AppmetricaManager::Instance()->isActive, analytics);
    // No listener may stay behind on OnInit once the sequence is over.
    EXPECT_TRUE(AppmetricaManager::Instance()->OnInit.Empty());
    if (analytics)
      EXPECT_THAT(AnalyticsNames(), ElementsAre("Start app"));
    else
      EXPECT_THAT(AnalyticsNames(), IsEmpty());
    // The service lives on with the board, and the application still counts as just started.
    EXPECT_TRUE(AppManager::Instance()->IsStartApp());
  }
}

TEST_F(AppManagerTest, ASilentAdSdkHoldsTheStartSceneOnlyForTheWaitThenTheBoardOpensOnce) {
  for (const bool analytics : {false, true}) {
    SCOPED_TRACE(analytics ? "analytics on" : "analytics off");
    MakeRuntime();
    log.Clear();
    boardOpenings = 0;
    Engine::AdSettings ads;
    // This is far longer than the 35 or so seconds simulated here, so the SDK stays silent for the
    // whole test.
    ads.initSeconds = 1000;
    Launch({.analyticIsActive = analytics}, ads);
    // The steps below follow the manager's own timeout, while the comparison pins its value: the
    // start scene must still show at 4.9 s and be gone at 5.1 s.
    const float wait = AppManager::Instance()->adReadyTimeout;
    EXPECT_FLOAT_EQ(wait, 5.0f);
    StepSeconds(wait - 0.1);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_FALSE(AppmetricaManager::Instance()->isActive);

    StepSeconds(0.2);
    EXPECT_EQ(ActiveScene(), "MergeScene");
    StepSeconds(30);
    EXPECT_EQ(boardOpenings, 1);
    EXPECT_EQ(log.Count("The ad service has not reported ready after 5 s"), 1u);
    EXPECT_EQ(AppmetricaManager::Instance()->isActive, analytics);
    EXPECT_EQ(AnalyticsNames().size(), analytics ? 1u : 0u);
  }
}

TEST_F(AppManagerTest, AnAdSdkReportingAfterTheWaitStartsItsAdsButNoSecondBoardOrAnalyticsStart) {
  Engine::AdSettings ads;
  // The SDK reports at 8 s, after the wait has ended at 5 s. At 6 s the board is therefore open
  // with no ad loaded.
  ads.initSeconds = 8;
  ads.loadSeconds = 1;
  Launch({.analyticIsActive = true}, ads);
  StepSeconds(6);
  ASSERT_EQ(ActiveScene(), "MergeScene");
  auto& sdk = runtime->Service<Engine::AdMediation>();
  EXPECT_FALSE(sdk.IsLoaded(Engine::AdKind::Interstitial));

  // This reaches 10 s, past the 8 s of initialisation and the 1 s of loading, so both kinds of ad
  // are ready. The late report must not open the board or start analytics again.
  StepSeconds(4);
  EXPECT_EQ(log.Count("Init admediation"), 1u);
  EXPECT_TRUE(sdk.IsLoaded(Engine::AdKind::Interstitial));
  EXPECT_TRUE(sdk.IsLoaded(Engine::AdKind::RewardedVideo));
  EXPECT_EQ(boardOpenings, 1);
  EXPECT_EQ(log.Count("Init localanalytics"), 1u);
  EXPECT_THAT(AnalyticsNames(), ElementsAre("Start app"));
  EXPECT_EQ(log.Count("has not reported ready"), 1u);
}

TEST_F(AppManagerTest, AnAdSdkReadyInTimeOpensTheBoardWithoutTheWaitsWarning) {
  Launch({.analyticIsActive = true});
  // Ten seconds is twice the wait, so a timeout still running after the SDK had reported would
  // have logged its warning by now.
  StepSeconds(10);
  EXPECT_EQ(boardOpenings, 1);
  EXPECT_EQ(log.Count("Init localanalytics"), 1u);
  EXPECT_FALSE(log.Contains("has not reported ready"));
}

TEST_F(AppManagerTest, InitializationErrorsDoNotStopTheSequence) {
  Engine::AdSettings ads;
  ads.initErrors = {"no network", "no fill"};
  Launch({}, ads);
  // One second is well short of the five-second wait, so the board opens here because the errors
  // do not hold up the sequence, not because the wait ran out. Each error gets a log line of its
  // own.
  StepSeconds(1);
  EXPECT_EQ(log.Count("AdMediation error"), 2u);
  EXPECT_EQ(ActiveScene(), "MergeScene");
}

TEST_F(AppManagerTest, TheBuildSettingsReachTheLogAndTheAdSdk) {
  Launch({.isNeedLog = false, .isTestAd = true});
  StepSeconds(1);
  EXPECT_FALSE(Logs::LogManager::Instance()->isNeedLog);
  // This line is logged in the other runs. Here it is missing although the board still opens, so
  // the switch silences the message and not the step.
  EXPECT_FALSE(log.Contains("Init admediation"));
  EXPECT_TRUE(runtime->Service<Engine::AdMediation>().IsTesting());
  EXPECT_EQ(ActiveScene(), "MergeScene");
}

TEST_F(AppManagerTest, TheTextLanguageIsRussianOnlyOnARussianDevice) {
  // German and Ukrainian show that the match is exact: a device language other than Russian falls
  // back to English, however close it may be.
  const std::vector<std::pair<Engine::SystemLanguage, TypeLanguage>> cases{
      {Engine::SystemLanguage::Russian, TypeLanguage::RU},
      {Engine::SystemLanguage::English, TypeLanguage::EN},
      {Engine::SystemLanguage::German, TypeLanguage::EN},
      {Engine::SystemLanguage::Ukrainian, TypeLanguage::EN},
  };
  for (const auto& [device, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(device));
    Engine::RuntimeConfig config;
    config.language = device;
    // The device language is part of the runtime's configuration, so each case needs a runtime of
    // its own.
    MakeRuntime(config);
    Launch({});
    EXPECT_EQ(Localizator::Instance()->language, expected);
    EXPECT_TRUE(Localizator::Instance()->isLoad);
  }
}

}  // namespace
