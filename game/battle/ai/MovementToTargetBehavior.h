#pragma once
// Sends the warrior running towards the target point; each tick aims anew, so
// it follows a target that moves.
#include "engine/behaviour/Task.h"
#include "engine/math/Vector.h"
#include "game/battle/ai/CombatTaskParts.h"

namespace Vantor::Fight {

class MovementToTargetBehavior : public Engine::Behaviour::Action {
 public:
  MovementToTargetBehavior();

  Engine::Behaviour::SharedField<Engine::Vector3> _totalTargetPoint;

  void OnAwake() override;
  Engine::Behaviour::TaskStatus OnUpdate() override;

 private:
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
};

}  // namespace Vantor::Fight
