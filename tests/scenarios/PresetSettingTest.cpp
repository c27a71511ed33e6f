/*
 * Checks how a KEY=VALUE assignment becomes a typed setting: Parse splits the text and picks whole
 * number, fraction or text from the form of the value, and ApplyTo writes the result into a
 * settings store. The parsing cases come from a table, refusals are checked by exception, and the
 * last test follows values through to the store's typed getters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/automation/PresetSetting.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineFixture.h"

namespace {

using Automation::PresetSetting;
using Value = Engine::SettingsStore::Value;

struct Form {
  const char* name;
  std::string assignment;
  std::string key;
  Value value;
};

class PresetFormTest : public ::testing::TestWithParam<Form> {};

TEST_P(PresetFormTest, TheValueTakesItsTypeFromItsForm) {
  const PresetSetting preset = PresetSetting::Parse(GetParam().assignment);
  EXPECT_EQ(preset.key, GetParam().key);
  EXPECT_EQ(preset.value, GetParam().value);
}

// The key ends at the first equals sign, so Sum=1=2 leaves 1=2, which is no number and stays text.
// The word inf stays text too, although common number parsers accept it.
INSTANTIATE_TEST_SUITE_P(Forms, PresetFormTest,
                         ::testing::Values(Form{"WholeNumber", "CurrencyAmount=500", "CurrencyAmount", Value{500}},
                                           Form{"NegativeWholeNumber", "LevelCount=-3", "LevelCount", Value{-3}},
                                           Form{"Fraction", "Music=0.5", "Music", Value{0.5f}},
                                           Form{"Exponent", "Sound=1e-1", "Sound", Value{0.1f}},
                                           Form{"Text", "Name=Vasya", "Name", Value{std::string("Vasya")}},
                                           Form{"InfinityIsText", "Odd=inf", "Odd", Value{std::string("inf")}},
                                           Form{"SecondEqualsSignIsText", "Sum=1=2", "Sum", Value{std::string("1=2")}},
                                           Form{"NothingIsEmptyText", "Empty=", "Empty", Value{std::string()}}),
                         Testing::ByName());

// A missing equals sign and an empty key are both refused, while an empty value is allowed, as the
// table above shows.
TEST(PresetSettingTest, TextWithoutAKeyIsRefused) {
  EXPECT_THROW(PresetSetting::Parse("CurrencyAmount"), std::invalid_argument);
  EXPECT_THROW(PresetSetting::Parse("=5"), std::invalid_argument);
}

TEST(PresetSettingTest, AppliedValuesAreStoredWithTheirTypes) {
  // Declared before the store so that the folder is removed only after the store is gone.
  Testing::TempFolder folder;
  Engine::SettingsStore store(folder.Path());
  for (const char* assignment : {"CurrencyAmount=500", "Music=0.25", "Name=Vasya"})
    PresetSetting::Parse(assignment).ApplyTo(store);
  EXPECT_EQ(store.GetInt("CurrencyAmount"), 500);
  EXPECT_FLOAT_EQ(store.GetFloat("Music"), 0.25f);
  EXPECT_EQ(store.GetString("Name"), "Vasya");
}

}  // namespace
