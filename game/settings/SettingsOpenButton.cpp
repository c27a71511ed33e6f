#include "game/settings/SettingsOpenButton.h"

#include "engine/core/GameObject.h"
#include "game/settings/ISaveSettingInstallable.h"

namespace SettingsView {

void SettingsOpenButton::Awake() { _settingsButton = GetComponent<Engine::UI::Button>(); }

void SettingsOpenButton::OnEnable() {
  _settingsButton->OnClick().Add(this, &SettingsOpenButton::OnSettingsButtonClick);
}

void SettingsOpenButton::OnDisable() {
  if (_settingsButton) _settingsButton->OnClick().Remove(this, &SettingsOpenButton::OnSettingsButtonClick);
}

void SettingsOpenButton::Start() {
  // Only switches on active objects are found: an inactive one keeps its faces and the mixer its levels.
  for (ISaveSettingInstallable* installable :
       _settingParent->gameObject().GetComponentsInChildren<ISaveSettingInstallable>())
    installable->Init();
  _settingParent->DisableView();
}

void SettingsOpenButton::OnSettingsButtonClick() {
  if (!_settingParent->gameObject().ActiveSelf()) _settingParent->EnableView("");
}

}  // namespace SettingsView
