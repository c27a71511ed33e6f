/*
 * Attaches ready-configured animation components to interface elements that already exist and
 * returns each one, so a caller can still adjust its fields.
 */
#include "content/ui/InterfaceAnimations.h"

namespace Content::Ui {

ButtonAnimation* AddClickPulse(Engine::GameObject& element) {
  auto* pulse = element.AddComponent<ButtonAnimation>();
  pulse->_duration = 0.25f;
  pulse->_resizeMultiplier = 0.15f;
  // The curve starts and ends at 0 and peaks at 1 a little over a third of the way, so a pulse
  // leaves no lasting change.
  pulse->_animationCurve = Engine::AnimationCurve({{0, 0, 0, 6}, {0.35f, 1, 0, 0}, {1, 0, 0, 0}});
  return pulse;
}

UIAppearance* AddSlideIn(Engine::UI::RectTransform& panel, UIAppearance::AppearSide side) {
  auto* slide = panel.gameObject().AddComponent<UIAppearance>();
  slide->_transform = &panel;
  slide->_appearSide = side;
  slide->_currentState = UIAppearance::CurrentState::Enter;
  slide->_animationTime = 0.35f;
  slide->_animationCurve = Engine::AnimationCurve({{0, 0, 0, 2.5f}, {1, 1, 0, 0}});  // fast, then settling
  slide->_animateOnEnable = true;
  return slide;
}

UILookAt::UILookAtCamera* AddFaceCamera(Engine::GameObject& label) {
  return label.AddComponent<UILookAt::UILookAtCamera>();
}

}  // namespace Content::Ui
