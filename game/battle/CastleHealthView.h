#pragma once
// The castle's health bar: hidden until the castle knows its health, then a
// fill that jumps to each new value, a fill that follows it smoothly, and the
// number itself; gone when the castle falls.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ViewPanel.h"

namespace Vantor::Fight {

class Castle;

class CastleHealthView : public Engine::Component {
 public:
  // Scene data.
  Engine::Ref<ViewPanel> _healthPanel;
  Engine::Ref<Engine::UI::Image> _statickHealthImage;
  Engine::Ref<Engine::UI::Image> _dynamicHealthImage;
  Engine::Ref<Engine::UI::Text> _healthText;
  float _animationTime = 0.2f;

  void Awake() override;
  void OnDisable() override;

  void Init(Castle& castle);

 private:
  void OnHealthInited(int maxHealth);
  void OnHealthChanged(float healthLeftPercent, int currentHealth);
  void OnCastleDied();

  Engine::Ref<Castle> _castle;
  // The follow of the latest change; a newer change takes over from it.
  Engine::Tween _dynamicFill;
};

}  // namespace Vantor::Fight
