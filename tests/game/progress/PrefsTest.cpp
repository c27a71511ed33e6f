/*
 * Pins down what the progress code reads from storage and assets: the number behind a boolean
 * flag, the literal key names, and the checks on a warrior's data. Changing a flag value or a key
 * name would cut players off from progress they have already stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Exceptions.h"
#include "engine/core/SettingsStore.h"
#include "game/progress/CurrencyPrefs.h"
#include "game/progress/CustomPrefs.h"
#include "game/progress/WarriorData.h"
#include "tests/support/EngineFixture.h"

namespace {

class PrefsTest : public Testing::EngineFixture {};

TEST_F(PrefsTest, BooleanFlagsAreStoredAs101AndOnly101ReadsTrue) {
  CustomPrefs::SetBool("FightTutorialShown", true);
  EXPECT_EQ(Engine::Settings::GetInt("FightTutorialShown"), 101);
  EXPECT_TRUE(CustomPrefs::GetBool("FightTutorialShown"));
  CustomPrefs::SetBool("FightTutorialShown", false);
  // The default of -1 tells a stored 0 from a missing key, so false is written out and the key is
  // not deleted.
  EXPECT_EQ(Engine::Settings::GetInt("FightTutorialShown", -1), 0);
  Engine::Settings::SetInt("FightTutorialShown", 1);
  EXPECT_FALSE(CustomPrefs::GetBool("FightTutorialShown"));
  EXPECT_FALSE(CustomPrefs::GetBool("NeverStored"));
}

TEST_F(PrefsTest, KeyNamesAreTheStoredNames) {
  EXPECT_STREQ(Prefs::CurrencyPrefs::CurrencyAmount, "CurrencyAmount");
  EXPECT_STREQ(Prefs::CurrencyPrefs::UpgradeUnitAmountLevel, "UpgradeUnitAmountLevel");
  EXPECT_STREQ(Prefs::LevelLoadPrefs::CompletedLevels, "CompletedLevels");
}

TEST_F(PrefsTest, WarriorDataIsReadFromItsAssetAndChecked) {
  const WarriorData data = WarriorData::Parse("Test", R"({"_health": 120, "_attackPower": 15})");
  EXPECT_EQ(data.Health(), 120);
  EXPECT_EQ(data.AttackPower(), 15);
  // A negative value is out of range, while a missing field, broken JSON and an unknown asset are
  // all argument errors.
  EXPECT_THROW(WarriorData::Parse("Test", R"({"_health": -1, "_attackPower": 15})"), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(WarriorData::Parse("Test", R"({"_health": 1})"), Engine::ArgumentException);
  EXPECT_THROW(WarriorData::Parse("Test", "not json"), Engine::ArgumentException);
  EXPECT_THROW(WarriorData::Load("NoSuchAsset"), Engine::ArgumentException);
}

}  // namespace
