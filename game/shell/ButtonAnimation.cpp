#include "game/shell/ButtonAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ButtonAnimation::Awake() { _initialSize = transform().LocalScale(); }

void ButtonAnimation::OnPointerClick(const Engine::UI::PointerEventData& /*eventData*/) {
  PlayAnimation(transform(), _duration, _animationCurve);
}

void ButtonAnimation::PlayAnimation(Engine::Transform& target, float duration, const Engine::AnimationCurve& curve) {
  StopRoutine(_animationCoroutine);
  _animationCoroutine = StartRoutine(Pulse(&target.gameObject(), duration, curve));
}

Engine::Routine ButtonAnimation::Pulse(Engine::Ref<Engine::GameObject> target, float duration,
                                       Engine::AnimationCurve curve) {
  // The pulse lasts the component's own duration and reads the curve over the
  // duration passed in; a click passes the same one.
  for (float elapsed = 0; elapsed < _duration && target; elapsed += Engine::Time::DeltaTime()) {
    target->transform().SetLocalScale(_initialSize + Engine::Vector3::One() * (curve.Evaluate(elapsed / duration) * _resizeMultiplier));
    co_await Engine::NextFrame();
  }
}
