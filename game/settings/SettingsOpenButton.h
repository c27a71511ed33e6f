#pragma once
// The settings button: when it first starts it applies the stored settings of
// the panel's switches and hides the panel; a click shows the panel.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/shell/ViewPanel.h"

namespace SettingsView {

class SettingsOpenButton : public Engine::Component {
 public:
  // Scene data.
  Engine::Ref<ViewPanel> _settingParent;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnSettingsButtonClick();

 private:
  Engine::Ref<Engine::UI::Button> _settingsButton;
};

}  // namespace SettingsView
