#pragma once
// Measures how far the target is: to the point where the warrior would first
// touch it when the probe sees it, else to its position. The tree runs it only
// while a target is held.
#include "engine/behaviour/Task.h"
#include "engine/math/Vector.h"
#include "game/battle/ai/CombatTaskParts.h"
#include "game/battle/ai/GetterClosestPointOnCollider.h"

namespace Vantor::Fight {

class GetterDistance : public Engine::Behaviour::Action {
 public:
  GetterDistance();

  SharedTarget _target;
  Engine::Behaviour::SharedField<Engine::Vector3> _totalTargetPoint;
  Engine::Behaviour::SharedField<float> _currentDistance;

  Engine::Behaviour::TaskStatus OnUpdate() override;

 private:
  GetterClosestPointOnCollider _getterClosestPointOnCollider;
};

}  // namespace Vantor::Fight
