/*
 * Starts a fade and a rise of equal length on enabling, then schedules the object's own
 * destruction.
 */
#include "game/board/MaxView.h"

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/tweenui/UiTweens.h"

namespace Vantor::Merge {

void MaxView::OnEnable() {
  _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  if (_canvasGroup) Engine::UiTweens::Fade(*_canvasGroup, 0.0f, _fadeTime);
  Engine::Transform& self = transform();
  const Engine::Vector3 start = self.Position();
  Engine::Tweens::Move(self, start + Engine::Vector3{0, _ascendHeight, 0}, _fadeTime);
  // Destruction comes 0.01 after the tweens' length, at 1.01 with the default fade time, so it
  // does not cut their last step.
  Engine::Runtime::Current().Destroy(&gameObject(), _fadeTime + 0.01f);
}

}  // namespace Vantor::Merge
