#pragma once
// Looks for the nearest combatant of the hunted side until it finds one, and
// stands idle meanwhile. A target already held means there is nothing to look for.
#include <memory>

#include "engine/behaviour/Task.h"
#include "game/battle/TypeDetectableTarget.h"
#include "game/battle/ai/CombatTaskParts.h"
#include "game/battle/ai/IDetector.h"

namespace Vantor::Fight {

class FindTargetsBehavior : public Engine::Behaviour::Action {
 public:
  FindTargetsBehavior();

  Engine::Behaviour::SharedField<float> _maxDistanceForFind;
  SharedTarget _findedTarget;
  TypeDetectableTarget _typeTarget = TypeDetectableTarget::Player;

  void OnAwake() override;
  void OnStart() override;
  Engine::Behaviour::TaskStatus OnUpdate() override;

  // ArgumentOutOfRangeException for a value outside the three sides.
  static std::unique_ptr<IDetector> MakeDetector(TypeDetectableTarget typeTarget);

 private:
  std::unique_ptr<IDetector> _detectorTarget;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
};

}  // namespace Vantor::Fight
