#pragma once
// Succeeds while a target is held; without one (never found, cleared, or
// destroyed) it halts the warrior and fails.
#include "engine/behaviour/Task.h"
#include "game/battle/ai/CombatTaskParts.h"

namespace Vantor::Fight {

class CheckTargetIsNull : public Engine::Behaviour::Conditional {
 public:
  CheckTargetIsNull();

  SharedTarget _target;

  void OnAwake() override;
  Engine::Behaviour::TaskStatus OnUpdate() override;

 private:
  Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
};

}  // namespace Vantor::Fight
