#pragma once
// Slides an interface panel in from outside the screen, or out to it, along
// one side. The distance is worked out once, at creation, from the root
// canvas and its scaler; the scaler's match value must lie strictly between
// 0 and 1, or the sides that use the other axis slide an infinite distance.
#include "engine/core/Component.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

class UIAppearance : public Engine::Component {
 public:
  enum class AppearSide { Up = 0, Down = 1, Left = 2, Right = 3 };
  enum class CurrentState { Enter = 0, Exit = 1 };

  // Scene data.
  CurrentState _currentState = CurrentState::Enter;
  AppearSide _appearSide = AppearSide::Up;
  Engine::Ref<Engine::UI::RectTransform> _transform;
  // Progress over normalised time 0..1, expected from 0 to 1.
  Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  float _animationTime = 0.35f;
  bool _animateOnEnable = true;

  // Plays the configured slide.
  void Init();
  // Slides along the axis of `appearSide`, by the distance worked out for the configured side.
  void Init(AppearSide appearSide, CurrentState currentState);

  float StartOffset() const { return _startOffset; }

  void Awake() override;
  void OnEnable() override;

 private:
  // Holds the panel by its object, which may go while the slide runs.
  Engine::Routine Slide(Engine::Ref<Engine::GameObject> panel, bool vertical, CurrentState state);
  float OffsetFor(AppearSide side) const;

  Engine::Vector3 _initialPos;
  Engine::Ref<Engine::UI::RectTransform> _canvasRect;
  float _startOffset = 0;
  Engine::Vector2 _screenCenter;
  Engine::Vector2 _modifier;
  Engine::RoutineHandle _slide;
};
