#pragma once
// Saves a numbered screenshot when the first button on its object or below
// it is clicked; the number of the next one is kept in the settings store.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class ScreenShotController : public Engine::Component {
 public:
  static constexpr const char* pathFolder = "ScreenShots/screen";
  static constexpr const char* strPng = ".png";
  static constexpr const char* key_number = "ScreenNumber";

  // The file is the application's data folder path immediately followed by
  // pathFolder, the number and strPng; no separator is put in between.
  void DoScreen();

  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::UI::Button> _button;
};
