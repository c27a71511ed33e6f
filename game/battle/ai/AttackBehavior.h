#pragma once
// Keeps attacking a target in range: faces it and starts the attack animation
// at once, then again every `_delayBetweenAttack` seconds spent in range. It
// fails when the target is gone, out of range, or dead (and then forgets it).
#include "engine/behaviour/Task.h"
#include "engine/math/Vector.h"
#include "game/battle/ai/CombatTaskParts.h"
#include "game/battle/ai/GetterClosestPointOnCollider.h"

namespace Vantor::Fight {

class AttackBehavior : public Engine::Behaviour::Action {
 public:
  static constexpr float TurnSpeed = 5.0f;
  static constexpr float AttackTransition = 0.1f;

  AttackBehavior();

  SharedTarget _target;
  Engine::Behaviour::SharedField<Engine::Vector3> _totalTargetPoint;
  Engine::Behaviour::SharedField<float> _attackDistanceInScript;
  Engine::Behaviour::SharedField<float> _currentDistanceInScript;
  float _delayBetweenAttack = 0;

  void OnAwake() override;
  void OnStart() override;
  Engine::Behaviour::TaskStatus OnUpdate() override;

 private:
  void TurnTowards(Engine::Vector3 targetPosition, float speed);
  void TryAttack();

  GetterClosestPointOnCollider _getterClosestPointOnCollider;
  Engine::Ref<Engine::Animator> _animator;
  float _lastAttackTime = 0;  // seconds left until the next attack animation
};

}  // namespace Vantor::Fight
