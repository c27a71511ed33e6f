/*
 * Awake measures everything once: a scale from screen pixels to canvas units, a signed offset for
 * the configured side, and the panel's resting place. Init then starts a coroutine that moves the
 * panel between the resting place and that place minus the offset. Entering and leaving share one
 * loop, with its clock running forwards or backwards.
 */
#include "game/shell/UIAppearance.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"

void UIAppearance::Awake() {
  Engine::GameObject& root = transform().Root()->gameObject();
  _canvasRect = root.GetComponent<Engine::UI::RectTransform>();
  if (!_canvasRect) throw Engine::NullReferenceException("No canvas in root");
  const auto* scaler = root.GetComponent<Engine::UI::CanvasScaler>();
  if (scaler == nullptr) throw Engine::NullReferenceException("No canvas scaler in root");

  const float match = scaler->MatchWidthOrHeight();
  const auto width = static_cast<float>(Engine::Screen::Width());
  const auto height = static_cast<float>(Engine::Screen::Height());
  _screenCenter = _canvasRect->GetRect().Size() * 0.5f;
  // With a match of 0.5 this is the canvas-to-screen ratio plus a margin of 0.1: a 1920-unit
  // canvas on a 960-pixel screen gives 960 / 480 + 0.1 = 2.1.
  _modifier = {_screenCenter.x / (match * width) + 0.1f, _screenCenter.y / ((1 - match) * height) + 0.1f};
  _startOffset = OffsetFor(_appearSide);
  _initialPos = _transform->transform().LocalPosition();
}

float UIAppearance::OffsetFor(AppearSide side) const {
  const Engine::Vector3 own = transform().Position();
  const Engine::Vector3 panel = _transform->transform().Position();
  const Engine::Rect rect = _transform->GetRect();
  const auto width = static_cast<float>(Engine::Screen::Width());
  const auto height = static_cast<float>(Engine::Screen::Height());
  switch (side) {
    // The offset is subtracted from the resting place, so a negative one starts the panel above
    // it. With height 1000, own.y 400, a rect height of 100 and a modifier of 1.1, it is -770.
    case AppearSide::Up: return -(height - own.y + rect.height) * _modifier.y;
    case AppearSide::Down: return (own.y + rect.height) * _modifier.y;
    case AppearSide::Left: return (panel.x + rect.width) * _modifier.x;
    case AppearSide::Right: return -(width - panel.x + rect.width) * _modifier.x;
  }
  return 0;
}

void UIAppearance::OnEnable() {
  if (_animateOnEnable) Init(_appearSide, _currentState);
}

void UIAppearance::Init() { Init(_appearSide, _currentState); }

void UIAppearance::Init(AppearSide appearSide, CurrentState currentState) {
  gameObject().SetActive(true);
  const bool vertical = appearSide == AppearSide::Up || appearSide == AppearSide::Down;
  // A new slide replaces one still running, so two never fight over the panel.
  StopRoutine(_slide);
  _slide = StartRoutine(Slide(&_transform->gameObject(), vertical, currentState));
}

Engine::Routine UIAppearance::Slide(Engine::Ref<Engine::GameObject> panel, bool vertical, CurrentState state) {
  Engine::Transform& placement = panel->transform();
  const Engine::Vector2 start = vertical ? Engine::Vector2{_initialPos.x, _initialPos.y - _startOffset}
                                         : Engine::Vector2{_initialPos.x - _startOffset, _initialPos.y};
  const bool entering = state == CurrentState::Enter;
  float elapsed = 0;
  if (entering) {
    placement.SetLocalPosition({start.x, start.y, 0});
  } else {
    placement.SetLocalPosition(_initialPos);
    elapsed = _animationTime;
  }
  // Entering counts up from 0 and leaving counts down from _animationTime, so leaving plays the
  // same curve in reverse.
  while (entering ? elapsed < _animationTime : elapsed > 0) {
    const float progress = _animationCurve.Evaluate(elapsed / _animationTime);
    const Engine::Vector3 current = placement.LocalPosition();
    placement.SetLocalPosition(vertical ? Engine::Vector3{current.x, start.y + progress * _startOffset, 0}
                                        : Engine::Vector3{start.x + progress * _startOffset, current.y, 0});
    elapsed += entering ? Engine::Time::DeltaTime() : -Engine::Time::DeltaTime();
    co_await Engine::NextFrame();
    // The panel may have been destroyed during the wait, and placement would then refer to a dead
    // transform.
    if (!panel) co_return;
  }
}
