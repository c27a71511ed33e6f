/*
 * Carries one boolean to the mixer, the settings store and a pair of views. Init restores it from
 * the store and a click flips it; both then go through ApplyState, which keeps all of them in
 * step.
 */
#include "game/settings/ToggleButton.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SettingsStore.h"

namespace SettingsView {

std::string ToggleButton::NameOf(NameVolume name) {
  switch (name) {
    case NameVolume::Music: return "Music";
    case NameVolume::Sound: return "Sound";
    case NameVolume::AllVolume: return "AllVolume";
  }
  throw Engine::ArgumentOutOfRangeException("name");
}

void ToggleButton::Awake() { _button = GetComponent<Engine::UI::Button>(); }

void ToggleButton::OnEnable() { _button->OnClick().Add(this, &ToggleButton::OnButtonClick); }

void ToggleButton::OnDisable() {
  if (_button) _button->OnClick().Remove(this, &ToggleButton::OnButtonClick);
}

void ToggleButton::Init() {
  // With Music stored as 0 and Sound as 1, the first pass writes 0 under both names, so the second
  // pass reads 0 as well.
  for (NameVolume name : _nameVolumes) {
    // A name with nothing stored counts as on; a stored value other than exactly 1.0 counts as
    // off.
    _isEnabled = Engine::Settings::GetFloat(NameOf(name), 1.0f) == 1.0f;
    ApplyState();
  }
}

void ToggleButton::OnButtonClick() {
  ButtonClicked.Invoke();
  _isEnabled = !_isEnabled;
  ApplyState();
}

void ToggleButton::ApplyState() {
  if (_isEnabled) {
    ChangeVolume(1.0f);
    _toggleOffView->DisableView();
    _toggleOnView->EnableView("");
  } else {
    ChangeVolume(0.0f);
    _toggleOnView->DisableView();
    _toggleOffView->EnableView("");
  }
}

void ToggleButton::ChangeVolume(float value) {
  const float level = value == 1.0f ? OnDb : OffDb;
  for (NameVolume name : _nameVolumes) {
    _audioMixer->SetFloat(NameOf(name), level);
    Engine::Settings::SetFloat(NameOf(name), value);
  }
}

}  // namespace SettingsView
