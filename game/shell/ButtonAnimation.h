#pragma once
// Makes an interface element pulse when it is clicked (whether or not its
// button is interactable); a click during a pulse starts it again.
#include "engine/core/Component.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/IPointerClickHandler.h"

class ButtonAnimation : public Engine::Component, public Engine::UI::IPointerClickHandler {
 public:
  // Scene data.
  float _duration = 0.25f;
  float _resizeMultiplier = 0.15f;
  // Over normalised time 0..1; it should start and end at 0.
  Engine::AnimationCurve _animationCurve;

  // Stops the running pulse and starts a new one on `target`.
  void PlayAnimation(Engine::Transform& target, float duration, const Engine::AnimationCurve& curve);
  bool IsPlaying() const { return _animationCoroutine.IsRunning(); }

  void Awake() override;
  void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;

 private:
  // Holds the target by its object, which may go while the pulse runs.
  Engine::Routine Pulse(Engine::Ref<Engine::GameObject> target, float duration, Engine::AnimationCurve curve);

  Engine::Vector3 _initialSize = Engine::Vector3::One();
  Engine::RoutineHandle _animationCoroutine;
};
