/*
 * Publishes a point on the target and the distance to that same point, so the two shared values
 * agree.
 */
#include "game/battle/ai/GetterDistance.h"

namespace Vantor::Fight {

GetterDistance::GetterDistance() {
  DeclareField("_target", _target);
  DeclareField("_totalTargetPoint", _totalTargetPoint);
  DeclareField("_currentDistance", _currentDistance);
}

Engine::Behaviour::TaskStatus GetterDistance::OnUpdate() {
  const Engine::Transform& target = _target.Value()->transform();
  Engine::Vector3 point;
  // A failed probe leaves the point at (0, 0, 0), so it must be replaced before the distance is
  // taken.
  if (!_getterClosestPointOnCollider.TryGetClosestPoint(transform(), target, point)) point = target.Position();
  _totalTargetPoint.SetValue(point);
  _currentDistance.SetValue(Engine::Vector3::Distance(transform().Position(), point));
  return Engine::Behaviour::TaskStatus::Success;
}

}  // namespace Vantor::Fight
