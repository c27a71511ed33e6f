/*
 * Sets the idle pose and stops the agent in one tick; MovementToTargetBehavior undoes both when it
 * next runs.
 */
#include "game/battle/ai/StopMovementBehavior.h"

namespace Vantor::Fight {

void StopMovementBehavior::OnAwake() {
  _animator = AnimatorOfWarrior(*this);
  _navMeshAgent = AgentOf(*this);
}

Engine::Behaviour::TaskStatus StopMovementBehavior::OnUpdate() {
  ShowStanding(*_animator);
  _navMeshAgent->SetIsStopped(true);
  return Engine::Behaviour::TaskStatus::Success;
}

}  // namespace Vantor::Fight
