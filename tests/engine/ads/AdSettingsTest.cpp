/*
 * Checks how ad settings and application keys are validated. Invalid keys go through both
 * Initialize and Configure, which must throw ArgumentException and leave the service
 * uninitialized; settings go through FromJson, which keeps defaults for absent fields and throws a
 * telling message on bad input. In both paths a rejected key must not be repeated in the error,
 * nor, for the service, in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/AdMediation.h"
#include "engine/core/Debug.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct KeyCase {
  const char* name;
  std::string key;
};

// EngineFixture already is a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AdKeyTest : public Testing::EngineFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AdKeyTest, InvalidKeyIsRejectedWithoutBeingQuoted) {
  const std::string& key = GetParam().key;
  LogCapture log;
  auto& ads = runtime->Service<AdMediation>();
  try {
    ads.Initialize(key, {AdKind::Interstitial}, nullptr);
    FAIL() << "accepted an invalid key";
  } catch (const ArgumentException& error) {
    EXPECT_THAT(error.what(), HasSubstr("48 lowercase hexadecimal characters"));
    // Every string contains the empty one, so this check can only be made for a key with
    // characters.
    if (!key.empty()) {
      EXPECT_THAT(error.what(), Not(HasSubstr(key)));
    }
  }
  AdSettings settings;
  settings.applicationKey = key;
  EXPECT_THROW(ads.Configure(settings), ArgumentException);
  // Frames run on so that an initialization wrongly begun would show in IsInitialized and in the
  // log.
  StepSeconds(2);
  EXPECT_FALSE(ads.IsInitialized());
  if (!key.empty()) {
    for (const std::string& line : log.Lines()) EXPECT_THAT(line, Not(HasSubstr(key)));
  }
}

// Lengths 0, 16, 47 and 49 miss the required 48; the last two keys have the right length but hold
// capitals or a g, so length and alphabet are tested apart.
INSTANTIATE_TEST_SUITE_P(
    Keys, AdKeyTest,
    ::testing::Values(KeyCase{"Empty", ""}, KeyCase{"SixteenCharacters", "0123456789abcdef"},
                      KeyCase{"OneCharacterShort", "0123456789abcdef0123456789abcdef0123456789abcde"},
                      KeyCase{"OneCharacterTooMany", "0123456789abcdef0123456789abcdef0123456789abcdef0"},
                      KeyCase{"Uppercase", "0123456789ABCDEF0123456789abcdef0123456789abcdef"},
                      KeyCase{"NotHexadecimal", "0123456789abcdefg123456789abcdef0123456789abcdef"}),
    Testing::ByName());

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
  // Compared with a fresh AdSettings, not a number, so the default may change without touching
  // this test.
  EXPECT_DOUBLE_EQ(settings.adSeconds, AdSettings{}.adSeconds);
  EXPECT_EQ(settings.applicationKey, AdApplicationKey::TestKey);
}

struct BadSettingsCase {
  const char* name;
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
    // A parser message could quote its input; only the two cases that hold feedface put this to
    // the test.
    EXPECT_THAT(error.what(), Not(HasSubstr("feedface")));
  }
}

// Text that does not parse and valid JSON with another root type share one message.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdBadSettingsTest,
    ::testing::Values(
        BadSettingsCase{"BrokenJson", "{\"applicationKey\": \"feedface", "must be a JSON object"},
        BadSettingsCase{"Array", "[1, 2]", "must be a JSON object"},
        BadSettingsCase{"FillRateAsText", R"({"fillRate": "full"})", "wrong type"},
        BadSettingsCase{"InterstitialAsNumber", R"({"interstitial": 3})", "wrong type"},
        BadSettingsCase{"FillRateAboveOne", R"({"fillRate": 1.5})", "fillRate must be between 0 and 1"},
        BadSettingsCase{"NegativeLoadSeconds", R"({"loadSeconds": -1})", "loadSeconds must not be negative"},
        BadSettingsCase{"ShortApplicationKey", R"({"applicationKey": "feedface"})", "48 lowercase hexadecimal"}),
    Testing::ByName());

}  // namespace
