/*
 * Gates a tree on holding a target: despite the name, success means there is one. Stopping the
 * agent on failure ends a walk towards a lost target.
 */
#include "game/battle/ai/CheckTargetIsNull.h"

namespace Vantor::Fight {

CheckTargetIsNull::CheckTargetIsNull() { DeclareField("_target", _target); }

void CheckTargetIsNull::OnAwake() { _navMeshAgent = AgentOf(*this); }

Engine::Behaviour::TaskStatus CheckTargetIsNull::OnUpdate() {
  if (TargetTransform(_target) != nullptr) return Engine::Behaviour::TaskStatus::Success;
  _navMeshAgent->SetIsStopped(true);
  return Engine::Behaviour::TaskStatus::Failure;
}

}  // namespace Vantor::Fight
