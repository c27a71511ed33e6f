/*
 * Wires the click handler while the component is enabled and turns one flag into the button's
 * whole look: animator, interactability and icon tint. The state a subclass passes in counts only
 * while the tutorial lock is off, and the lock itself goes through the same method.
 */
#include "game/board/MergeUIButton.h"

#include <string>

namespace Vantor::Merge {

void MergeUIButton::Awake() { TakeButton(); }

void MergeUIButton::TakeButton() {
  _button = GetComponent<Engine::UI::Button>();
  if (_clickSound) _clickSound->SetPlayOnAwake(false);
}

void MergeUIButton::OnEnable() {
  if (_button) _button->OnClick().Add(this, &MergeUIButton::OnMergeUIButtonClick);
}

void MergeUIButton::OnDisable() {
  if (_button) _button->OnClick().Remove(this, &MergeUIButton::OnMergeUIButtonClick);
}

void MergeUIButton::OnMergeUIButtonClick() {
  if (_clickSound) _clickSound->Play();
  ButtonClickCallback.Invoke();
}

void MergeUIButton::SetButtonTutorialState(bool state) {
  // Set before the call below, which reads it; otherwise unlocking would still compute a disabled
  // button.
  _isTutorialEnabled = state;
  SetButtonInteractableState(state);
}

void MergeUIButton::SetButtonInteractableState(bool state) {
  // A locked button never counts as enabled, so the animator shows it off too.
  _isEnabled = state && _isTutorialEnabled;
  if (_animator) _animator->SetBool(EnabledAnimationTrigger, _isEnabled);
  // A state may arrive before Awake has found the button, so it is fetched on demand; without one,
  // only the flag and the animator are updated.
  if (!_button) TakeButton();
  if (!_button) return;
  const bool interactable = _isEnabled && _isTutorialEnabled;
  _button->SetInteractable(interactable);
  if (_icon) {
    const Engine::UI::ButtonColors colors = _button->Colors();
    _icon->SetColor(interactable ? colors.normalColor : colors.disabledColor);
  }
}

void MergeUIButton::ShowPrice(int price) {
  if (_text) _text->SetText(" " + std::to_string(price));
}

}  // namespace Vantor::Merge
