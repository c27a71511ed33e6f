#pragma once
// Halts the warrior where it stands and shows it idle.
#include "engine/behaviour/Task.h"
#include "game/battle/ai/CombatTaskParts.h"

namespace Vantor::Fight {

class StopMovementBehavior : public Engine::Behaviour::Action {
 public:
  void OnAwake() override;
  Engine::Behaviour::TaskStatus OnUpdate() override;

 private:
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
};

}  // namespace Vantor::Fight
