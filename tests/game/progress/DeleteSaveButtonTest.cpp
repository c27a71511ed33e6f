/*
 * Checks the reset button, which wipes the whole save after five taps and then closes the game.
 * The fixture puts a button and the reset component on one object, beside stored settings and a
 * board file that the wipe should remove. Tests tap by raising the button's click event, then look
 * at the disk, the settings and whether the runtime has quit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/progress/DeleteSaveButton.h"
#include "tests/support/EngineFixture.h"

namespace {

class DeleteSaveButtonTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::GameObject* object = Make("reset");
    button = object->AddComponent<Engine::UI::Button>();
    // The button goes on first, because a reset component that finds none reports an error instead
    // of working.
    reset = object->AddComponent<DeleteSaveButton>();
    Engine::Settings::SetInt("CurrencyAmount", 300);
    // A key unrelated to the currency, to show that the wipe clears the whole store and not just a
    // list of known keys.
    Engine::Settings::SetInt("SomeoneElsesKey", 1);
    std::ofstream(data.File("MergeData.dat")) << "board";
  }
  void Tap(int times) {
    for (int i = 0; i < times; ++i) button->OnClick().Invoke();
  }
  Engine::UI::Button* button = nullptr;
  DeleteSaveButton* reset = nullptr;
};

TEST_F(DeleteSaveButtonTest, FourTapsChangeNothingAndReEnablingStartsAgain) {
  Tap(4);
  reset->SetEnabled(false);
  reset->SetEnabled(true);
  // Eight taps in total, but never five within one enabled stretch, so disabling must drop the
  // count.
  Tap(4);
  Step();
  EXPECT_TRUE(std::filesystem::exists(data.File("MergeData.dat")));
  EXPECT_EQ(Engine::Settings::GetInt("CurrencyAmount"), 300);
  EXPECT_FALSE(runtime->HasQuit());
}

TEST_F(DeleteSaveButtonTest, TheFifthTapWipesEverythingAndCloses) {
  Tap(5);
  // The board file is gone as soon as the fifth tap returns; quitting is checked after a frame has
  // run.
  EXPECT_FALSE(std::filesystem::exists(data.File("MergeData.dat")));
  EXPECT_FALSE(Engine::Settings::HasKey("SomeoneElsesKey"));
  Step();
  EXPECT_TRUE(runtime->HasQuit());
  MakeRuntime();
  EXPECT_FALSE(Engine::Settings::HasKey("CurrencyAmount")) << "the wiped store was flushed to disk";
}

// The game's store writes in the background: a board saved just before the reset must not come back after it.
TEST_F(DeleteSaveButtonTest, ABoardSaveStillBeingWrittenDoesNotOutliveTheReset) {
  Engine::RuntimeConfig config;
  config.writeSavesInBackground = true;
  MakeRuntime(config);
  Engine::GameObject* object = Make("reset");
  // Tap works through this member, so it must point at the button made in the new runtime.
  button = object->AddComponent<Engine::UI::Button>();
  object->AddComponent<DeleteSaveButton>();
  std::string error;
  ASSERT_TRUE(runtime->Settings().SaveWith("MergeData.dat", "board just saved", error)) << error;
  Tap(5);
  Step();
  ASSERT_TRUE(runtime->HasQuit());
  EXPECT_FALSE(std::filesystem::exists(data.File("MergeData.dat")));
}

TEST_F(DeleteSaveButtonTest, DisablingRemovesTheRunTimeHandlers) {
  reset->SetEnabled(false);
  EXPECT_TRUE(button->OnClick().Empty());
}

TEST_F(DeleteSaveButtonTest, WithoutAButtonItIsReportedAndTheGameGoesOn) {
  Engine::LogCapture log;
  Make("no button")->AddComponent<DeleteSaveButton>();
  // The failure ends up in the log and does not escape from AddComponent, so the test can carry
  // on.
  EXPECT_TRUE(log.Contains("NullReferenceException"));
  Step();
  EXPECT_FALSE(runtime->HasQuit());
}

}  // namespace
