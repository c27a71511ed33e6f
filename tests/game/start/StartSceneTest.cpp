/*
 * Boots the game's own content and follows its start scene on simulated time. Boot makes a new
 * runtime over the test's data folder and hands Content::Boot a configuration in which only the
 * analytics switch varies. One test watches the loading label until the board opens, the other
 * looks at the analytics file with the switch on and then off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/GameConfig.h"
#include "content/GameContent.h"
#include "engine/analytics/AnalyticsLog.h"
#include "engine/analytics/AnalyticsSink.h"
#include "engine/ui/Text.h"
#include "game/start/AppManager.h"
#include "game/start/LoadingScreenAnimation.h"
#include "tests/game/GameFixture.h"

namespace {

// The game's own start scene, run headless as the executable runs it.
class StartSceneTest : public Testing::GameFixture {
 protected:
  void Boot(bool analytics) {
    Engine::RuntimeConfig config;
    // Fixes the device language, because the test of the label expects the English text.
    config.language = Engine::SystemLanguage::English;
    MakeRuntime(config);
    Content::GameConfig game;
    game.analyticIsActive = analytics;
    Content::Boot(*runtime, game);
  }
  std::string AnalyticsFile() const { return data.File(std::string(Engine::AnalyticsSink::FileName)); }
};

TEST_F(StartSceneTest, ShowsTheLoadingLabelUntilTheBoardOpens) {
  Boot(true);
  Step();
  auto* loading = runtime->FindObjectOfType<LoadingScreenAnimation>();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->_text->GetText(), "Loading.");
  EXPECT_TRUE(Core::AppManager::Instance()->IsStartApp());
  StepSeconds(3);
  EXPECT_EQ(runtime->ActiveScene().Name(), "MergeScene");
}

TEST_F(StartSceneTest, WritesStartAppToTheAnalyticsFileOnlyWhenAnalyticsAreOn) {
  Boot(true);
  StepSeconds(3);
  const auto names = Engine::AnalyticsLog::ReadNames(AnalyticsFile());
  ASSERT_FALSE(names.empty());
  // Only the first name is compared, so further events from the running board do not matter.
  EXPECT_EQ(names.front(), "Start app");

  Boot(false);
  // Both runs share the data folder. The first run's file is removed before time moves on, so a
  // file found at the end would have been written with analytics off.
  std::filesystem::remove(AnalyticsFile());
  StepSeconds(3);
  EXPECT_EQ(runtime->ActiveScene().Name(), "MergeScene");
  EXPECT_FALSE(std::filesystem::exists(AnalyticsFile()));
}

}  // namespace
