#include "game/battle/ai/GetterClosestPointOnCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Vantor::Fight {

bool GetterClosestPointOnCollider::TryGetClosestPoint(const Engine::Transform& self, const Engine::Transform& target,
                                                      Engine::Vector3& closestPoint) const {
  closestPoint = Engine::Vector3::Zero();
  const Engine::Vector3 origin = self.Position();
  // A target within the probe's reach is inside the sphere from the start, which the sweep skips.
  if (!Engine::Physics::SphereCastMayReach(target.gameObject(), origin, ProbeRadius)) return false;
  Engine::RaycastHit hit;
  if (!Engine::Physics::SphereCast(origin, ProbeRadius, target.Position() - origin, hit)) return false;
  if (&hit.collider->transform() != &target) return false;
  closestPoint = hit.point;
  return true;
}

}  // namespace Vantor::Fight
