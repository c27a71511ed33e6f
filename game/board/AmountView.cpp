/*
 * Shows a stack's level only in the scene with build index 1. Awake hides the panel first, so
 * elsewhere it stays hidden, though the subscription to the battle switch is made in every scene.
 */
#include "game/board/AmountView.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/board/MergeObject.h"

namespace Vantor::Merge {

void AmountView::Awake() {
  _panel->DisableView();
  if (auto* canvas = GetComponent<Engine::UI::Canvas>()) canvas->SetWorldCamera(Engine::Camera::Main());
}

void AmountView::OnEnable() {
  if (Engine::Runtime::Current().ActiveScene().BuildIndex() == 1) {
    _panel->EnableView("");
    // The level is read once per enabling; a later change is not followed here.
    _text->SetText(std::to_string(_mergeObject->Level()));
  }
  _mergeObject->SwitchedToBattleState.Add(this, &AmountView::OnSwitchedToBattleState);
}

void AmountView::OnDisable() {
  if (_mergeObject) _mergeObject->SwitchedToBattleState.Remove(this, &AmountView::OnSwitchedToBattleState);
}

void AmountView::OnSwitchedToBattleState() { _panel->DisableView(); }

}  // namespace Vantor::Merge
