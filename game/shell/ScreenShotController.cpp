/*
 * Saves a numbered screenshot on each click of a button found among the children. Start subscribes
 * and OnDestroy unsubscribes, while the next number is kept in the settings store.
 */
#include "game/shell/ScreenShotController.h"

#include <string>

#include "engine/capture/ScreenCaptureService.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"

void ScreenShotController::Start() {
  _button = GetComponentInChildren<Engine::UI::Button>();
  if (!_button) throw Engine::NullReferenceException();
  _button->OnClick().Add(this, &ScreenShotController::DoScreen);
}

// The button may outlive this component; it must not call into it afterwards.
void ScreenShotController::OnDestroy() {
  if (_button) _button->OnClick().Remove(this, &ScreenShotController::DoScreen);
}

void ScreenShotController::DoScreen() {
  const int number = Engine::Settings::GetInt(key_number, 0);
  // The parts are joined with no separator added. With 4 stored, the name gets "4" and 5 is stored
  // for the next click; numbering begins at 0.
  const std::string path = Engine::Application::DataPath() + pathFolder + std::to_string(number) + strPng;
  Engine::Runtime::Current().Service<Engine::ScreenCaptureService>().CaptureScreenshot(path);
  Engine::Settings::SetInt(key_number, number + 1);
  Engine::Settings::Save();
}
