/*
 * Keeps a button's count, place and lock in step with the battle. A click shifts and locks the
 * button before announcing the kind, so listeners find it already changed; TryEnableView later
 * puts it back. Awake must run before either, as it records the resting position.
 */
#include "game/battle/WarriorPickView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"

namespace Vantor::Fight {

void WarriorPickView::Awake() {
  _rectTransform = _button->GetComponent<Engine::UI::RectTransform>();
  _defaultPosition = _rectTransform->AnchoredPosition();
}

void WarriorPickView::OnEnable() { _button->OnClick().Add(this, &WarriorPickView::OnWarriorPickButtonClick); }

void WarriorPickView::OnDisable() {
  // The button may already be gone by the time this view is disabled.
  if (_button) _button->OnClick().Remove(this, &WarriorPickView::OnWarriorPickButtonClick);
}

void WarriorPickView::Init(int warriorsCount) {
  UpdateWarriorsCount(warriorsCount);
  if (warriorsCount <= 0) gameObject().SetActive(false);
}

void WarriorPickView::UpdateWarriorsCount(int warriorsCount) {
  _text->SetText(fmt::format("{0} {1}", _prefix, warriorsCount));
  _animator->SetTrigger(PulseAnimation);
  if (warriorsCount > 0) return;
  // A count of zero or less tints and locks the button; a later TryEnableView(0) restores its
  // place but not its use.
  Engine::UI::ButtonColors colors = _button->Colors();
  colors.disabledColor = _disabledColor;
  _button->SetColors(colors);
  _button->SetInteractable(false);
}

void WarriorPickView::TryEnableView(int warriorsCount) {
  _rectTransform->SetAnchoredPosition(_defaultPosition);
  if (warriorsCount > 0) _button->SetInteractable(true);
}

void WarriorPickView::DisableView() { _button->SetInteractable(false); }

void WarriorPickView::OnWarriorPickButtonClick() {
  _rectTransform->SetAnchoredPosition(_rectTransform->AnchoredPosition() + _pickedButtonOffset);
  DisableView();
  WarriorTypeChanged.Invoke(_warriorType, this);
}

}  // namespace Vantor::Fight
