/*
 * Passes clicks to two sets of listeners and keeps the target graphic's tint in step with the
 * button's state. Each setter that affects the tint ends in RefreshColors.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Button::Awake() {
  EventSystem::Current();
  // A graphic set before Awake is kept, even a null one.
  if (!_targetChosen) _targetGraphic = GetComponent<Graphic>();
  RefreshColors();
}

void Button::SetInteractable(bool interactable) {
  _interactable = interactable;
  RefreshColors();
}

bool Button::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Button::SetColors(ButtonColors colors) {
  _colors = colors;
  RefreshColors();
}

void Button::SetTargetGraphic(Graphic* graphic) {
  // The graphic being replaced goes back to white, or it would keep this button's tint.
  if (Graphic* previous = _targetGraphic.Get(); previous != nullptr && previous != graphic)
    previous->SetTint(Color::White());
  _targetGraphic = graphic;
  _targetChosen = true;
  RefreshColors();
}

// The canvas groups are asked only at this moment; a change in one needs another call to show.
void Button::RefreshColors() {
  if (Graphic* target = _targetGraphic.Get())
    target->SetTint(IsInteractable() ? _colors.normalColor : _colors.disabledColor);
}

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  const auto contentListeners = _contentListeners;  // a listener may add another
  for (const auto& listener : contentListeners) listener();
  _onClick.Invoke();
}

}  // namespace Engine::UI
