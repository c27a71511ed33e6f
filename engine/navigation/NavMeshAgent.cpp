/*
 * Keeps a scene object and its agent in the crowd in step, linked by a crowd index that is
 * negative while the agent is not placed. A destination is stored first and handed to the crowd by
 * RequestMove once the agent is placed and not stopped, so it can wait for either. Around a crowd
 * step, BeforeCrowdStep takes in moves made to the object from outside, and AfterCrowdStep writes
 * the crowd's position and turn back to it. The path flags are cleared together when a destination
 * is given up.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/detour/DetourWorld.h"

namespace Engine {

using NavigationBackend::PathState;

// The NavMesh holds plain pointers to its agents, so this one has to leave the list before its
// memory goes.
NavMeshAgent::~NavMeshAgent() {
  if (_navMesh != nullptr) _navMesh->Remove(*this);
}

void NavMeshAgent::OnEnable() { Runtime::Current().Service<NavMesh>().Add(*this); }

void NavMeshAgent::OnDisable() {
  if (_navMesh != nullptr) _navMesh->Remove(*this);
  // The path belonged to the crowd; an enabled agent starts without one.
  _hasDestination = _heading = _pathFound = _arrived = false;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (_navMesh == nullptr) {
    Debug::LogError(fmt::format("SetDestination needs an enabled agent on an active object ('{}')", gameObject().Name()));
    return false;
  }
  // Comes before the placement test because a bake places agents anew and can change the crowd
  // index.
  _navMesh->EnsureBuilt();
  _destination = target;
  _hasDestination = true;
  if (!IsOnNavMesh() || _isStopped) {
    _heading = false;  // asked for when the agent is placed or resumed
    return true;
  }
  if (_heading && IsNearCurrentTarget(target)) return true;
  return RequestMove();
}

void NavMeshAgent::ResetPath() {
  if (IsOnNavMesh()) _navMesh->World()->ResetMoveTarget(_crowdIndex);
  _hasDestination = _heading = _pathFound = _arrived = false;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  if (_isStopped == stopped) return;
  _isStopped = stopped;
  if (!IsOnNavMesh()) return;
  if (stopped) {
    _navMesh->World()->ResetMoveTarget(_crowdIndex);
    // The destination stays set, which is what lets a resumed agent ask for its path again.
    _heading = false;
  } else if (_hasDestination) {
    RequestMove();
  }
}

bool NavMeshAgent::Warp(Vector3 position) {
  if (_navMesh == nullptr || !_navMesh->EnsureBuilt()) return false;
  // The old slot is given up and the index cleared before Place, so a failed placement leaves no
  // index to a removed agent. The object moves first because Place starts from its position.
  if (IsOnNavMesh()) _navMesh->World()->RemoveAgent(_crowdIndex);
  LeaveCrowd();
  transform().SetPosition(position);
  return _navMesh->Place(*this);
}

bool NavMeshAgent::PathPending() const {
  if (!_hasDestination || _isStopped) return false;
  if (!_heading) return true;
  return _navMesh->World()->AgentPathState(_crowdIndex) == PathState::Pending;
}

// Adds up the legs from the agent through the known corners. From (0,0,0) with corners (3,0,0) and
// (3,0,4) and a target at (3,0,10) beyond them, that is 3 + 4 + 6 = 13.
float NavMeshAgent::RemainingDistance() const {
  if (!_hasDestination) return 0;
  if (PathPending() || !IsOnNavMesh()) return std::numeric_limits<float>::infinity();
  const NavigationBackend::DetourWorld& world = *_navMesh->World();
  Vector3 from = world.AgentPosition(_crowdIndex);
  if (!_heading || _arrived || world.AgentPathState(_crowdIndex) != PathState::Valid)
    return Vector3::Distance(from, _pathTarget);
  const NavigationBackend::PathCorners corners = world.AgentCorners(_crowdIndex);
  float distance = 0;
  for (int i = 0; i < corners.count; ++i) {
    const Vector3 corner = corners.points[static_cast<size_t>(i)];
    distance += Vector3::Distance(from, corner);
    from = corner;
  }
  // Beyond the crowd's few corners of look-ahead the path is estimated as a straight line.
  if (!corners.lastIsEnd) distance += Vector3::Distance(from, world.AgentTarget(_crowdIndex));
  return distance;
}

Vector3 NavMeshAgent::Velocity() const {
  if (!IsOnNavMesh() || _isStopped) return Vector3::Zero();
  return _navMesh->World()->AgentVelocity(_crowdIndex);
}

void NavMeshAgent::SetSpeed(float speed) {
  _speed = speed;
  PushParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
  _acceleration = acceleration;
  PushParameters();
}

void NavMeshAgent::SetRadius(float radius) {
  _radius = radius;
  PushParameters();
}

void NavMeshAgent::SetHeight(float height) {
  _height = height;
  PushParameters();
}

NavigationBackend::CrowdAgentSettings NavMeshAgent::CrowdSettings() const {
  return {_radius, _height, _acceleration, _speed};
}

void NavMeshAgent::PushParameters() {
  if (IsOnNavMesh()) _navMesh->World()->UpdateAgent(_crowdIndex, CrowdSettings());
}

void NavMeshAgent::EnterCrowd(NavMesh& navMesh, int crowdIndex, Vector3 position) {
  _navMesh = &navMesh;
  _crowdIndex = crowdIndex;
  // A new slot has no target yet, so a stored destination is requested again below, after the
  // index is set.
  _heading = _arrived = false;
  WriteObjectPosition(position);
  if (_hasDestination && !_isStopped) RequestMove();
}

// Tolerance grows with the way left: with the default settings 30 units to go allow a shift of 3,
// while 0.5 to go allows 0.1. The comparison is with the last ask that made a request, so small
// shifts add up until one triggers a search.
bool NavMeshAgent::IsNearCurrentTarget(Vector3 target) const {
  const NavMeshBuildSettings& settings = _navMesh->Settings();
  const float toGo = Vector3::Distance(transform().Position(), _requestedTarget);
  const float tolerance = std::max(settings.retargetDistance, settings.retargetShareOfDistance * toGo);
  return (target - _requestedTarget).SqrMagnitude() <= tolerance * tolerance;
}

bool NavMeshAgent::RequestMove() {
  Vector3 point;
  NavigationBackend::PolygonId polygon = 0;
  NavigationBackend::DetourWorld& world = *_navMesh->World();
  if (!world.FindNearest(_destination, _navMesh->Settings().snapHalfExtents, point, polygon)) {
    _hasDestination = _heading = _pathFound = _arrived = false;
    return false;
  }
  world.RequestMoveTarget(_crowdIndex, polygon, point);
  _navMesh->CountMoveRequest();
  // Keeps the raw ask, not the snapped point: a target 3 units off the mesh would otherwise seem
  // to have moved each time it is repeated.
  _requestedTarget = _destination;
  _pathTarget = point;
  _heading = true;
  _arrived = false;
  return true;
}

void NavMeshAgent::BeforeCrowdStep() {
  // Moved by the game since the last step: the agent goes where it was put.
  if ((transform().Position() - _writtenPosition).SqrMagnitude() > 1e-6f && !Warp(transform().Position())) return;
  if (!_isStopped) return;
  // Read after a possible warp, which changes both place and index; AfterCrowdStep puts the agent
  // back here.
  _pinnedPosition = _navMesh->World()->AgentPosition(_crowdIndex);
  _pinnedPolygon = _navMesh->World()->AgentPolygon(_crowdIndex);
}

void NavMeshAgent::AfterCrowdStep(float deltaTime) {
  NavigationBackend::DetourWorld& world = *_navMesh->World();
  if (_isStopped) {
    // Others may have pushed it; a stopped agent holds its place (and others walk round it).
    world.Hold(_crowdIndex, _pinnedPosition, _pinnedPolygon);
    return;
  }
  const PathState path = world.AgentPathState(_crowdIndex);
  // Other states leave the flag alone, so HasPath stays true after arrival and while a replacement
  // path is searched.
  if (path == PathState::Valid) _pathFound = true;
  if (path == PathState::Failed) _pathFound = false;
  WriteObjectPosition(world.AgentPosition(_crowdIndex));
  TurnTowards(world.AgentVelocity(_crowdIndex), deltaTime);
  CheckArrival();
}

void NavMeshAgent::CheckArrival() {
  NavigationBackend::DetourWorld& world = *_navMesh->World();
  if (!_heading || _arrived || world.AgentPathState(_crowdIndex) != PathState::Valid) return;
  const NavigationBackend::PathCorners corners = world.AgentCorners(_crowdIndex);
  // The distance past the last known corner is only a straight line and may cut through a wall, so
  // arrival waits until the path's end is among the corners.
  const bool endInSight = corners.count == 0 || corners.lastIsEnd;
  if (!endInSight || RemainingDistance() > std::max(_stoppingDistance, _navMesh->Settings().arrivalDistance)) return;
  // Standing still but still in the crowd, so others can push it aside.
  // It stops dead rather than braking past the stopping distance.
  world.StopDead(_crowdIndex);
  _arrived = true;
}

void NavMeshAgent::WriteObjectPosition(Vector3 position) {
  transform().SetPosition(position);
  // Read back from the transform because BeforeCrowdStep compares against what the transform
  // reports.
  _writtenPosition = transform().Position();
}

// Height is dropped so the object stays upright on slopes. Below a speed of 0.01 (1e-4 squared)
// the old facing is kept, as there is no clear direction. At 120 degrees a second, a 0.02 s step
// turns at most 2.4 degrees.
void NavMeshAgent::TurnTowards(Vector3 velocity, float deltaTime) {
  const Vector3 flat{velocity.x, 0, velocity.z};
  if (flat.SqrMagnitude() < 1e-4f) return;
  transform().SetRotation(
      Quaternion::RotateTowards(transform().Rotation(), Quaternion::LookRotation(flat), _angularSpeed * deltaTime));
}

}  // namespace Engine
