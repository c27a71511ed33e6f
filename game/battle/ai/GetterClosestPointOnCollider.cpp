#include "game/battle/ai/GetterClosestPointOnCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace Vantor::Fight {

bool GetterClosestPointOnCollider::TryGetClosestPoint(const Engine::Transform& self, const Engine::Transform& target,
                                                      Engine::Vector3& closestPoint) const {
  closestPoint = Engine::Vector3::Zero();
  const Engine::Vector3 origin = self.Position();
  // Only whether the target is the first thing met matters: the sweep stops looking past it.
  Engine::RaycastHit hit;
  if (!Engine::Physics::SphereCastMeets(target.gameObject(), origin, ProbeRadius, target.Position() - origin, hit))
    return false;
  closestPoint = hit.point;
  return true;
}

}  // namespace Vantor::Fight
