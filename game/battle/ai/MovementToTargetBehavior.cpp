/*
 * Re-reads the shared point each tick and hands it to the agent. Success means the order was
 * given, not that the warrior has arrived.
 */
#include "game/battle/ai/MovementToTargetBehavior.h"

namespace Vantor::Fight {

MovementToTargetBehavior::MovementToTargetBehavior() { DeclareField("_totalTargetPoint", _totalTargetPoint); }

void MovementToTargetBehavior::OnAwake() {
  _animator = AnimatorOfWarrior(*this);
  _navMeshAgent = AgentOf(*this);
}

Engine::Behaviour::TaskStatus MovementToTargetBehavior::OnUpdate() {
  ShowRunning(*_animator);
  // Lifts a halt left by another task.
  _navMeshAgent->SetIsStopped(false);
  _navMeshAgent->SetDestination(_totalTargetPoint.Value());
  return Engine::Behaviour::TaskStatus::Success;
}

}  // namespace Vantor::Fight
