/*
 * Clicks a button under the controller's object and checks which screenshot files are written and
 * which number is stored in the settings. SetUp points the runtime's data path at the test folder,
 * builds the controller with the button as its child, and steps once before any click.
 * CaptureToFiles installs a capture function; a test that leaves it out gets the case where no
 * screen can be captured.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/capture/ScreenCaptureService.h"
#include "engine/core/Debug.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/shell/ScreenShotController.h"
#include "tests/game/GameFixture.h"

namespace {

class ScreenShotControllerTest : public Testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    MakeRuntime({.applicationDataPath = data.Path() + "/"});
    Engine::GameObject* object = Make("Screenshots");
    controller = object->AddComponent<ScreenShotController>();
    button = Make("Button", &object->transform())->AddComponent<Engine::UI::Button>();
    Step();
  }
  // Stands in for the window's capture: writes a marker file where the screenshot goes.
  void CaptureToFiles() {
    runtime->Service<Engine::ScreenCaptureService>().SetCapture([this](const std::string& path) {
      // The path is recorded before the write, so a write that fails shows up in the existence
      // check and not as a missing entry. An ofstream creates no folders, so that check also shows
      // that the folder was there by then.
      written.push_back(path);
      std::ofstream(path) << "png";
    });
  }

  ScreenShotController* controller = nullptr;
  Engine::UI::Button* button = nullptr;
  std::vector<std::string> written;
};

TEST_F(ScreenShotControllerTest, ThreeScreenshotsFromAFreshInstallAreNumberedFromZero) {
  CaptureToFiles();
  for (int i = 0; i < 3; ++i) button->OnPointerClick({});
  Step();
  const std::string folder = data.Path() + "/ScreenShots/";
  EXPECT_EQ(written, (std::vector<std::string>{folder + "screen0.png", folder + "screen1.png", folder + "screen2.png"}));
  for (const std::string& path : written) EXPECT_TRUE(std::filesystem::exists(path)) << path;
  // A new runtime over the same folder has to read the number back from disk. Shots 0, 1 and 2
  // leave 3 as the next number, while -1 would mean that nothing was stored.
  MakeRuntime({.applicationDataPath = data.Path() + "/"});
  EXPECT_EQ(Engine::Settings::GetInt("ScreenNumber", -1), 3) << "each number was written to disk";
}

TEST_F(ScreenShotControllerTest, WithoutAScreenTheAttemptIsLoggedAndTheNumberStillMovesOn) {
  Engine::LogCapture log;
  button->OnPointerClick({});
  Step();
  EXPECT_TRUE(log.Contains("No screen can be captured"));
  EXPECT_FALSE(std::filesystem::exists(data.Path() + "/ScreenShots"));
  // A failed attempt uses up its number: the count goes from 0 to 1 with no file written.
  EXPECT_EQ(Engine::Settings::GetInt("ScreenNumber"), 1);
}

TEST_F(ScreenShotControllerTest, AButtonThatOutlivesTheControllerNoLongerTakesScreenshots) {
  // Only the component is destroyed. The button sits on a child object and stays clickable.
  runtime->Destroy(controller);
  Step();
  button->OnPointerClick({});
  // Even a failed attempt stores the number, as the test above shows, so a missing key means that
  // the click did nothing.
  EXPECT_FALSE(Engine::Settings::HasKey("ScreenNumber"));
}

}  // namespace
