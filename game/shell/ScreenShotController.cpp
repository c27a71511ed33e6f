#include "game/shell/ScreenShotController.h"

#include <string>

#include "engine/capture/ScreenCaptureService.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Button.h"

void ScreenShotController::Start() {
  auto* button = GetComponentInChildren<Engine::UI::Button>();
  if (button == nullptr) throw Engine::NullReferenceException();
  button->OnClick().Add(this, &ScreenShotController::DoScreen);
}

void ScreenShotController::DoScreen() {
  const int number = Engine::Settings::GetInt(key_number, 0);
  const std::string path = Engine::Application::DataPath() + pathFolder + std::to_string(number) + strPng;
  Engine::Runtime::Current().Service<Engine::ScreenCaptureService>().CaptureScreenshot(path);
  Engine::Settings::SetInt(key_number, number + 1);
  Engine::Settings::Save();
}
