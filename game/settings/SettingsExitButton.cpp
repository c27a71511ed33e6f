/*
 * Listens for clicks while enabled and hides the settings view on each one; Awake must have
 * fetched the button before OnEnable subscribes.
 */
#include "game/settings/SettingsExitButton.h"

namespace SettingsView {

void SettingsExitButton::Awake() { _button = GetComponent<Engine::UI::Button>(); }

void SettingsExitButton::OnEnable() { _button->OnClick().Add(this, &SettingsExitButton::OnButtonClick); }

void SettingsExitButton::OnDisable() {
  if (_button) _button->OnClick().Remove(this, &SettingsExitButton::OnButtonClick);
}

void SettingsExitButton::OnButtonClick() { _settingsView->DisableView(); }

}  // namespace SettingsView
