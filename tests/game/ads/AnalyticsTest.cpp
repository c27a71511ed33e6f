/*
 * Checks the game's analytics layer by reading back the event file that the engine's sink writes.
 * The fixture starts the sink but leaves AppmetricaManager::Init to the tests, because what
 * happens before, during and after that call is part of what they check. The remaining tests cover
 * the texts that enumerations are reported as, the level timer, and the reporting and ad calls
 * that are expected to have no effect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/analytics/AnalyticsLog.h"
#include "engine/analytics/AnalyticsSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "game/ads/ADSManager.h"
#include "game/ads/AdsPrefs.h"
#include "game/ads/AppmetricaManager.h"
#include "game/ads/KorvelAnalytics.h"
#include "game/ads/KorvelLevelAnalyticsData.h"
#include "game/shell/LogManager.h"
#include "tests/game/GameFixture.h"

using Core::AppmetricaManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AnalyticsTest : public Testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Sink().Start();
  }
  Engine::AnalyticsSink& Sink() { return runtime->Service<Engine::AnalyticsSink>(); }
  std::vector<Engine::AnalyticsEvent> Events() { return Engine::AnalyticsLog::Read(Sink().FilePath()); }
  std::vector<std::string> Names() { return Engine::AnalyticsLog::ReadNames(Sink().FilePath()); }
};

TEST_F(AnalyticsTest, EventsBeforeInitAreDroppedAndStartAppComesFirstAfterIt) {
  AppmetricaManager::LogEvent("start_level_3");
  AppmetricaManager::LogEvent("open_reward_window", {{"step", 2}});
  // Early events are dropped and not queued: the list after Init holds "Start app" and the later
  // event, with neither of these two.
  EXPECT_THAT(Names(), IsEmpty());
  AppmetricaManager::Instance()->Init();
  AppmetricaManager::LogEvent("tutorial_start_1");
  EXPECT_THAT(Names(), ElementsAre("Start app", "tutorial_start_1"));
}

TEST_F(AnalyticsTest, ParametersTravelWithTheirEvent) {
  AppmetricaManager::Instance()->Init();
  AppmetricaManager::LogEvent("level", {{"number", 7}, {"name", "Castle_7"}, {"won", true}});
  const auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].parameters.empty());
  // Index 1 is the level event, since Init has already written "Start app" at index 0. The extra
  // parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(events[1].parameters, (nlohmann::json{{"number", 7}, {"name", "Castle_7"}, {"won", true}}));
}

TEST_F(AnalyticsTest, InitLogsItsLineAndRaisesOnInitBeforeItReturns) {
  Engine::LogCapture log;
  AppmetricaManager* analytics = AppmetricaManager::Instance();
  std::vector<std::string> namesAtOnInit;
  // Takes a copy of the reported names while OnInit is being raised, which shows that "Start app"
  // is already in the file by then. No frame is stepped afterwards, so Init has to do all of this
  // before it returns.
  analytics->OnInit.Add([&] { namesAtOnInit = Names(); });
  analytics->Init();
  EXPECT_TRUE(analytics->isActive);
  EXPECT_THAT(namesAtOnInit, ElementsAre("Start app"));
  EXPECT_EQ(log.Count("Init localanalytics"), 1u);
}

TEST_F(AnalyticsTest, TheInitLineFollowsTheLogSwitch) {
  Engine::LogCapture log;
  // The switch silences the log line but not the event, which is still expected in the file.
  Logs::LogManager::Instance()->isNeedLog = false;
  AppmetricaManager::Instance()->Init();
  EXPECT_FALSE(log.Contains("Init localanalytics"));
  EXPECT_THAT(Names(), ElementsAre("Start app"));
}

TEST(AnalyticsTexts, EnumerationsMapToTheirReportTexts) {
  EXPECT_EQ(KorvelAnalytics::GetAdsType(AdsType::Interstitial), "interstitial");
  EXPECT_EQ(KorvelAnalytics::GetAdsType(AdsType::Rewarded), "rewarded");
  EXPECT_EQ(KorvelAnalytics::GetPlacement(Placement::OnMergeComplete), "ad_on_merge_complete");
  EXPECT_EQ(KorvelAnalytics::GetPlacement(Placement::OnReplay), "ad_on_replay");
  // This text has no "level" in it, unlike its enumerator's name, so the texts can't be derived
  // from the names.
  EXPECT_EQ(KorvelAnalytics::GetPlacement(Placement::OnLevelComplete), "ad_on_complete");

  const std::vector<std::pair<LevelDifficulty, const char*>> difficulties{
      {LevelDifficulty::Easy, "easy"}, {LevelDifficulty::Normal, "normal"}, {LevelDifficulty::Hard, "hard"}};
  for (const auto& [difficulty, text] : difficulties)
    EXPECT_EQ((KorvelLevelAnalyticsData{difficulty, LevelType::Castle}.GetLevelDifficulty()), text);
  EXPECT_EQ((KorvelLevelAnalyticsData{LevelDifficulty::Easy, LevelType::Castle}.GetLevelType()), "castle");
  EXPECT_EQ((KorvelLevelAnalyticsData{LevelDifficulty::Easy, LevelType::Boss}.GetLevelType()), "boss");
}

TEST(AnalyticsTexts, ValuesOutsideTheEnumerationsAreNotImplemented) {
  // Each number cast here equals the count of texts checked for that enumeration above, so it is
  // the first value past the end when enumerators count from zero.
  EXPECT_THROW(KorvelAnalytics::GetAdsType(static_cast<AdsType>(2)), Engine::NotImplementedException);
  EXPECT_THROW(KorvelAnalytics::GetPlacement(static_cast<Placement>(3)), Engine::NotImplementedException);
  // The other field keeps a valid value, so the exception can be due to the difficulty alone.
  EXPECT_THROW((KorvelLevelAnalyticsData{static_cast<LevelDifficulty>(3), LevelType::Castle}.GetLevelDifficulty()),
               Engine::NotImplementedException);
  EXPECT_THROW((KorvelLevelAnalyticsData{LevelDifficulty::Easy, static_cast<LevelType>(2)}.GetLevelType()),
               Engine::NotImplementedException);
}

TEST_F(AnalyticsTest, LevelAndVideoReportsSendNothing) {
  AppmetricaManager::Instance()->Init();
  KorvelAnalytics* reports = KorvelAnalytics::Instance();
  reports->OnLevelStart(3, "Castle_3", "normal", 0, 0, "castle");
  reports->OnLevelComplete(3, "Castle_3", "normal", 0, 0, "castle", "win", 100);
  reports->OnVideoAdsAvailable(AdsType::Rewarded, Placement::OnReplay, AdsPrefs::Success, true);
  reports->OnVideoAdsStarted(AdsType::Interstitial, Placement::OnLevelComplete, AdsPrefs::Watched, false);
  reports->OnVideoAdsWatch(AdsType::Rewarded, Placement::OnMergeComplete, AdsPrefs::Closed, true);
  // "Start app" proves that analytics is on and recording, so the absence of other names means
  // that the five calls above sent nothing.
  EXPECT_THAT(Names(), ElementsAre("Start app"));
}

TEST_F(AnalyticsTest, LevelTimerCountsRealSecondsWhileEnabled) {
  KorvelAnalytics* reports = KorvelAnalytics::Instance();
  reports->StartLevelTimer();
  EXPECT_EQ(reports->LevelComplitionTime(), 1);
  Engine::Time::SetTimeScale(0);
  StepSeconds(3.05);
  // The timer reads 1 as soon as it starts and gains one for each full second, so 3.05 s give 1 +
  // 3 = 4. Time scale is 0 here, so a timer in game time would still read 1.
  EXPECT_EQ(reports->LevelComplitionTime(), 4);
  reports->SetEnabled(false);
  StepSeconds(3.0);
  // The 3 s spent disabled add nothing, and the value reached before is kept until StartLevelTimer
  // sets it back to 1.
  EXPECT_EQ(reports->LevelComplitionTime(), 4);
  reports->SetEnabled(true);
  reports->StartLevelTimer();
  EXPECT_EQ(reports->LevelComplitionTime(), 1);
}

TEST_F(AnalyticsTest, TryShowInterstitialDeclinesEveryPlacement) {
  ADSManager* placement = ADSManager::Instance();
  int watched = 0;
  placement->InterWatched.Add([&] { watched += 1; });
  for (Placement where : {Placement::OnMergeComplete, Placement::OnReplay, Placement::OnLevelComplete})
    EXPECT_FALSE(placement->TryShowInterstitial(where));
  // Gives a delayed InterWatched the time to arrive, so the zero below covers more than the moment
  // of the call.
  StepSeconds(1.0);
  EXPECT_EQ(watched, 0);
}

}  // namespace
