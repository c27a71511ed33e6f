#pragma once
// The button of one warrior kind in battle: shows how many of the kind are
// left in reserve, moves aside and locks while its kind is the chosen one, and
// stays locked once the kind is used up.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/WarriorType.h"

namespace Vantor::Fight {

class WarriorPickView : public Engine::Component {
 public:
  static constexpr const char* PulseAnimation = "CountChanged";

  // Scene data.
  WarriorType _warriorType = WarriorType::Swordman;
  Engine::Color _disabledColor{0.5f, 0.5f, 0.5f, 0.5f};
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::UI::Text> _text;
  std::string _prefix;
  Engine::Ref<Engine::UI::Button> _button;
  Engine::Vector2 _pickedButtonOffset;

  Engine::Event<WarriorType, WarriorPickView*> WarriorTypeChanged;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // A kind with nothing in reserve has no button at all.
  void Init(int warriorsCount);
  void UpdateWarriorsCount(int warriorsCount);
  // Back in its place; usable again while the kind has warriors left.
  void TryEnableView(int warriorsCount);
  void DisableView();
  void OnWarriorPickButtonClick();

 private:
  Engine::Ref<Engine::UI::RectTransform> _rectTransform;
  Engine::Vector2 _defaultPosition;
};

}  // namespace Vantor::Fight
