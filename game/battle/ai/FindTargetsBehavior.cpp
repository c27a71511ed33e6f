/*
 * Runs a search each tick through a detector chosen once for the hunted side, and shares the
 * result through the target field. A find ends the task with success; until then it keeps running
 * with the warrior halted and idle.
 */
#include "game/battle/ai/FindTargetsBehavior.h"

#include <fmt/format.h>

#include "engine/core/Exceptions.h"
#include "game/battle/AnimationPrefs.h"
#include "game/battle/ai/DetectorTarget.h"

namespace Vantor::Fight {

using Engine::Behaviour::TaskStatus;

FindTargetsBehavior::FindTargetsBehavior() {
  DeclareField("_maxDistanceForFind", _maxDistanceForFind);
  DeclareField("_findedTarget", _findedTarget);
}

// There is no default case, so a number cast to the enum from outside the three sides falls
// through to the throw.
std::unique_ptr<IDetector> FindTargetsBehavior::MakeDetector(TypeDetectableTarget typeTarget) {
  switch (typeTarget) {
    case TypeDetectableTarget::Player:
      return std::make_unique<DetectorTarget<PlayerTag>>();
    case TypeDetectableTarget::Enemy:
      return std::make_unique<DetectorTarget<EnemyTag>>();
    case TypeDetectableTarget::Castle:
      return std::make_unique<DetectorTarget<CastleTag>>();
  }
  throw Engine::ArgumentOutOfRangeException(
      fmt::format("There is no target type {}", static_cast<int>(typeTarget)));
}

void FindTargetsBehavior::OnAwake() {
  _animator = AnimatorOfWarrior(*this);
  _navMeshAgent = AgentOf(*this);
  // The side is read only here; changing _typeTarget later does not change the detector.
  _detectorTarget = MakeDetector(_typeTarget);
}

void FindTargetsBehavior::OnStart() { _animator->SetBool(AnimationPrefs::Idle, true); }

TaskStatus FindTargetsBehavior::OnUpdate() {
  if (TargetTransform(_findedTarget) != nullptr) return TaskStatus::Failure;
  Engine::Transform* found = nullptr;
  if (_detectorTarget->TryGetNearbyTarget(transform(), _maxDistanceForFind.Value(), found)) {
    _findedTarget.SetValue(&found->gameObject());
    return TaskStatus::Success;
  }
  ShowStanding(*_animator);
  // An absent or disabled agent is left alone, and only the pose changes.
  if (_navMeshAgent && _navMeshAgent->Enabled()) _navMeshAgent->SetIsStopped(true);
  return TaskStatus::Running;
}

}  // namespace Vantor::Fight
