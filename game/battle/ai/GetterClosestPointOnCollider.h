#pragma once
// Where a warrior would first touch its target: a wide sphere swept from the
// warrior towards the target. It answers only when the target itself is the
// first thing the sphere meets, so a target behind another combatant or an
// obstacle, or one already inside the sphere at its start, gives no point.
#include "engine/math/Vector.h"

namespace Engine {
class Transform;
}

namespace Vantor::Fight {

class GetterClosestPointOnCollider {
 public:
  static constexpr float ProbeRadius = 40.0f;

  // closestPoint is (0, 0, 0) whenever the result is false.
  bool TryGetClosestPoint(const Engine::Transform& self, const Engine::Transform& target,
                          Engine::Vector3& closestPoint) const;
};

}  // namespace Vantor::Fight
