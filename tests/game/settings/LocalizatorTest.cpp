/*
 * Checks how the localizator loads its text table and looks texts up in it. A table line holds an
 * id, the Russian text (language 0) and the English text (language 1), separated by semicolons.
 * Most tests write a small table into a temporary asset folder, start a new runtime on that folder
 * and call Init; the last one reads the table that ships with the game. Faults show up as log
 * lines, so a LogCapture is created before the load or the lookup whose messages matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "game/settings/Localizator.h"
#include "tests/game/GameFixture.h"

using Localization::Localizator;
using Localization::TypeLanguage;

namespace {

class LocalizatorTest : public Testing::GameFixture {
 protected:
  // Starts a run whose text table is `table`, on a device with the given language.
  void StartWithTable(const std::string& table, Engine::SystemLanguage device) {
    std::filesystem::create_directories(assets.File("Resources/Localization"));
    std::ofstream(assets.File("Resources/Localization/UI.txt"), std::ios::binary) << table;
    // The table must be on disk before Init reads it. Each call makes a new runtime, which lets
    // one test load several tables in turn, although a second Init within the same run loads
    // nothing.
    MakeRuntime({.assetPath = assets.Path(), .language = device});
    Localizator::Instance()->Init();
  }
  Testing::TempFolder assets;
};

TEST_F(LocalizatorTest, TheDeviceLanguageChoosesTheText) {
  StartWithTable("Next;Дальше;Next", Engine::SystemLanguage::Russian);
  EXPECT_EQ(Localizator::GetText("Next"), "Дальше");
  StartWithTable("Next;Дальше;Next", Engine::SystemLanguage::German);
  EXPECT_EQ(Localizator::GetText("Next"), "Next");
  StartWithTable("Next;Дальше;Next", Engine::SystemLanguage::Ukrainian);
  EXPECT_EQ(Localizator::GetText("Next"), "Next") << "a language close to Russian is still English";
}

TEST_F(LocalizatorTest, AnEmptyTextIsReportedOnlyInItsLanguage) {
  StartWithTable("Get;;Collect", Engine::SystemLanguage::Russian);
  // Capturing starts after the load, so the message found below comes from the lookup itself.
  Engine::LogCapture log;
  EXPECT_EQ(Localizator::GetText("Get"), "");
  EXPECT_TRUE(log.Contains("Text Localization/UI with id 'Get', language 0 empty!"));
  log.Clear();
  Localizator::Instance()->ChangeLanguage(TypeLanguage::EN);
  EXPECT_EQ(Localizator::GetText("Get"), "Collect");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizatorTest, AMissingIdGivesTwoErrorsAndIdsAreExact) {
  StartWithTable("Settings;Настройки;Settings", Engine::SystemLanguage::English);
  Engine::LogCapture log;
  // Only the case of the first letter differs from the stored id. The lookup reports the unknown
  // id first, then the empty text that results, and returns an empty string.
  EXPECT_EQ(Localizator::GetText("settings"), "");
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "<color=red>Not have text in Localization/UI with id 'settings' !</color>");
  EXPECT_EQ(lines[1], "<color=red>Text Localization/UI with id 'settings', language 1 empty!</color>");
}

TEST_F(LocalizatorTest, ExtraFieldsAreIgnoredAndCarriageReturnsStayOnTheLastField) {
  // Lines are split at the line feed alone. In the first line the carriage return ends up on the
  // ignored fourth field, so A's English text is "a". In the second it stays on the English field,
  // giving "b\r".
  StartWithTable("A;а;a;extra\r\nB;б;b\r\nC;в;c", Engine::SystemLanguage::English);
  EXPECT_TRUE(Localizator::Instance()->isLoad);
  EXPECT_EQ(Localizator::uiTexts().at("A")[1], "a");
  EXPECT_EQ(Localizator::uiTexts().at("B")[0], "б");
  EXPECT_EQ(Localizator::uiTexts().at("B")[1], "b\r");
  EXPECT_EQ(Localizator::uiTexts().at("C")[1], "c");
}

TEST_F(LocalizatorTest, AFaultyLineStopsLoadingAndKeepsTheLinesBeforeIt) {
  struct Case {
    const char* table;
    size_t loaded;
    const char* error;
  };
  // In the first case the final line break leaves an empty third line, which counts as faulty
  // after two good ones. The second case has a line with too few fields, and the third repeats an
  // id, which stops the load instead of replacing the text.
  for (const Case c : {Case{"A;а;a\nB;б;b\n", 2, "line 3"}, Case{"A;а;a\nB;b\nC;в;c", 1, "line 2"},
                       Case{"A;а;a\nA;а;a", 1, "the id 'A' is already in the table"}}) {
    // The capture has to exist before the load, because these errors are raised while the table is
    // read.
    Engine::LogCapture log;
    StartWithTable(c.table, Engine::SystemLanguage::English);
    EXPECT_EQ(Localizator::uiTexts().size(), c.loaded) << c.table;
    EXPECT_FALSE(Localizator::Instance()->isLoad) << c.table;
    EXPECT_TRUE(log.Contains(c.error)) << c.table;
  }
}

TEST_F(LocalizatorTest, AMissingResourceIsReportedAndLeavesAnEmptyTable) {
  // The asset folder exists but no table was written to it.
  MakeRuntime({.assetPath = assets.Path()});
  Engine::LogCapture log;
  Localizator::Instance()->Init(TypeLanguage::EN);
  EXPECT_TRUE(log.Contains("Not have txt file UI in resources!"));
  EXPECT_TRUE(Localizator::uiTexts().empty());
  EXPECT_TRUE(Localizator::Instance()->isLoad) << "a missing table counts as loaded";
  log.Clear();
  Localizator::Instance()->Init(TypeLanguage::EN);
  EXPECT_TRUE(log.Lines().empty()) << "a later load request does nothing";
  EXPECT_EQ(Localizator::GetText("Next"), "");
}

TEST_F(LocalizatorTest, TheShippedTableHasEveryTextInBothLanguages) {
  // The log covers the load and every lookup, so the final check also fails on a message that left
  // the returned text intact.
  Engine::LogCapture log;
  Localizator::Instance()->Init(TypeLanguage::RU);
  ASSERT_TRUE(Localizator::Instance()->isLoad);
  for (const char* id : {"Settings", "Music", "Sounds", "StartBattle", "Loading", "BuyNewUnit", "MergeUnits",
                         "StartBattleTutorial", "BuyNewArcher", "GetGold", "Get", "GetReward", "Next", "LevelComplete",
                         "LevelFail", "ChooseWarriorsToAttack", "SwipeNnGreenToSpawnWarrior",
                         "KeepSpawnWarriorsAndDestroyEnemies"}) {
    Localizator::Instance()->ChangeLanguage(TypeLanguage::RU);
    EXPECT_NE(Localizator::GetText(id), "") << id;
    Localizator::Instance()->ChangeLanguage(TypeLanguage::EN);
    EXPECT_NE(Localizator::GetText(id), "") << id;
  }
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
