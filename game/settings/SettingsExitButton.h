#pragma once
// The settings panel's close button.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/shell/ViewPanel.h"

namespace SettingsView {

class SettingsExitButton : public Engine::Component {
 public:
  // Scene data.
  Engine::Ref<ViewPanel> _settingsView;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnButtonClick();

 private:
  Engine::Ref<Engine::UI::Button> _button;
};

}  // namespace SettingsView
