#pragma once
// On the archer's model: the attack animation's release event lets the archer shoot.
#include <string_view>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/Warrior.h"

class ShooterArrow : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  // The animation event that releases the arrow.
  static constexpr std::string_view ShootEvent = "Shoot";

  // Scene data.
  Engine::Ref<Vantor::Fight::Archer> _archer;

  void Shoot();
  bool OnAnimationEvent(std::string_view name) override;
};
