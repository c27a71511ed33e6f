#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/AdMediation.h"
#include "engine/core/Debug.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class AdKeyTest : public Testing::EngineFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(AdKeyTest, InvalidKeyIsRejectedWithoutBeingQuoted) {
  const std::string& key = GetParam();
  LogCapture log;
  auto& ads = runtime->Service<AdMediation>();
  try {
    ads.Initialize(key, {AdKind::Interstitial}, nullptr);
    FAIL() << "accepted an invalid key";
  } catch (const ArgumentException& error) {
    EXPECT_THAT(error.what(), HasSubstr("48 lowercase hexadecimal characters"));
    if (!key.empty()) {
      EXPECT_THAT(error.what(), Not(HasSubstr(key)));
    }
  }
  AdSettings settings;
  settings.applicationKey = key;
  EXPECT_THROW(ads.Configure(settings), ArgumentException);
  StepSeconds(2);
  EXPECT_FALSE(ads.IsInitialized());
  if (!key.empty()) {
    for (const std::string& line : log.Lines()) EXPECT_THAT(line, Not(HasSubstr(key)));
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, AdKeyTest,
                         ::testing::Values("", "0123456789abcdef",
                                           "0123456789abcdef0123456789abcdef0123456789abcde",    // 47
                                           "0123456789abcdef0123456789abcdef0123456789abcdef0",  // 49
                                           "0123456789ABCDEF0123456789abcdef0123456789abcdef",
                                           "0123456789abcdefg123456789abcdef0123456789abcdef"));

TEST(AdApplicationKeyTest, TestKeyIsValid) {
  EXPECT_TRUE(AdApplicationKey::IsValid(AdApplicationKey::TestKey));
  EXPECT_TRUE(AdApplicationKey::IsValid(AdSettings{}.applicationKey));
}

TEST(AdSettingsTest, ReadsJsonAndKeepsDefaultsForAbsentFields) {
  const AdSettings settings = AdSettings::FromJson(R"({
    "loadSeconds": 2.5, "fillRate": 0.25, "adsEnabled": false,
    "initErrors": ["no network"], "disabledPlacements": ["shop"],
    "rewardedVideo": {"precache": true, "expireSeconds": 30}
  })");
  EXPECT_DOUBLE_EQ(settings.loadSeconds, 2.5);
  EXPECT_DOUBLE_EQ(settings.fillRate, 0.25);
  EXPECT_FALSE(settings.adsEnabled);
  EXPECT_THAT(settings.initErrors, ElementsAre("no network"));
  EXPECT_FALSE(settings.PlacementAllowed("shop"));
  EXPECT_TRUE(settings.Behaviour(AdKind::RewardedVideo).precache);
  EXPECT_DOUBLE_EQ(settings.Behaviour(AdKind::RewardedVideo).expireSeconds, 30);
  EXPECT_FALSE(settings.Behaviour(AdKind::Interstitial).precache);
  EXPECT_DOUBLE_EQ(settings.adSeconds, AdSettings{}.adSeconds);
  EXPECT_EQ(settings.applicationKey, AdApplicationKey::TestKey);
}

struct BadSettingsCase {
  const char* json;
  const char* message;
};

class AdBadSettingsTest : public ::testing::TestWithParam<BadSettingsCase> {};

TEST_P(AdBadSettingsTest, IsRejectedWithAClearMessage) {
  try {
    AdSettings::FromJson(GetParam().json);
    FAIL() << "accepted " << GetParam().json;
  } catch (const ArgumentException& error) {
    EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    EXPECT_THAT(error.what(), Not(HasSubstr("feedface")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdBadSettingsTest,
    ::testing::Values(BadSettingsCase{"{\"applicationKey\": \"feedface", "must be a JSON object"},
                      BadSettingsCase{"[1, 2]", "must be a JSON object"},
                      BadSettingsCase{R"({"fillRate": "full"})", "wrong type"},
                      BadSettingsCase{R"({"interstitial": 3})", "wrong type"},
                      BadSettingsCase{R"({"fillRate": 1.5})", "fillRate must be between 0 and 1"},
                      BadSettingsCase{R"({"loadSeconds": -1})", "loadSeconds must not be negative"},
                      BadSettingsCase{R"({"applicationKey": "feedface"})", "48 lowercase hexadecimal"}));

}  // namespace
