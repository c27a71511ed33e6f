#include "engine/navigation/NavMeshAgent.h"

#include <limits>

#include <DetourCommon.h>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/detour/DetourWorld.h"

namespace Engine {

static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "the pinned polygon is kept as an unsigned int");

namespace NavigationBackend {
dtCrowdAgentParams AgentParameters(const NavMeshAgent& agent) {
  dtCrowdAgentParams params{};
  params.radius = agent.Radius();
  params.height = agent.Height();
  params.maxAcceleration = agent.Acceleration();
  params.maxSpeed = agent.Speed();
  // Neighbours and path shortcuts are looked for within a few body widths.
  params.collisionQueryRange = agent.Radius() * 12;
  params.pathOptimizationRange = agent.Radius() * 30;
  params.separationWeight = 2;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return params;
}
}  // namespace NavigationBackend

namespace {
bool IsWaitingForPath(unsigned char targetState) {
  return targetState == DT_CROWDAGENT_TARGET_REQUESTING || targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

void Halt(dtCrowdAgent& agent) {
  dtVset(agent.vel, 0, 0, 0);
  dtVset(agent.nvel, 0, 0, 0);
  dtVset(agent.dvel, 0, 0, 0);
}
}  // namespace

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
  if (IsOnNavMesh()) _navMesh->World()->Crowd().resetMoveTarget(_crowdIndex);
  _hasDestination = _heading = _pathFound = _arrived = false;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  if (_isStopped == stopped) return;
  _isStopped = stopped;
  if (!IsOnNavMesh()) return;
  if (stopped) {
    _navMesh->World()->Crowd().resetMoveTarget(_crowdIndex);
    _heading = false;
  } else if (_hasDestination) {
    RequestMove();
  }
}

bool NavMeshAgent::Warp(Vector3 position) {
  if (_navMesh == nullptr || !_navMesh->EnsureBuilt()) return false;
  if (IsOnNavMesh()) _navMesh->World()->Crowd().removeAgent(_crowdIndex);
  LeaveCrowd();
  transform().SetPosition(position);
  return _navMesh->Place(*this);
}

bool NavMeshAgent::PathPending() const {
  if (!_hasDestination || _isStopped) return false;
  if (!_heading) return true;
  return IsWaitingForPath(_navMesh->World()->Crowd().getAgent(_crowdIndex)->targetState);
}

float NavMeshAgent::RemainingDistance() const {
  if (!_hasDestination) return 0;
  if (PathPending() || !IsOnNavMesh()) return std::numeric_limits<float>::infinity();
  const dtCrowdAgent* agent = _navMesh->World()->Crowd().getAgent(_crowdIndex);
  Vector3 from = NavigationBackend::ToVector(agent->npos);
  if (!_heading || _arrived || agent->targetState != DT_CROWDAGENT_TARGET_VALID) return Vector3::Distance(from, _pathTarget);
  float distance = 0;
  for (int i = 0; i < agent->ncorners; ++i) {
    const Vector3 corner = NavigationBackend::ToVector(&agent->cornerVerts[i * 3]);
    distance += Vector3::Distance(from, corner);
    from = corner;
  }
  // Beyond the crowd's few corners of look-ahead the path is estimated as a straight line.
  const bool endInSight = agent->ncorners > 0 && (agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
  if (!endInSight) distance += Vector3::Distance(from, NavigationBackend::ToVector(agent->targetPos));
  return distance;
}

Vector3 NavMeshAgent::Velocity() const {
  if (!IsOnNavMesh() || _isStopped) return Vector3::Zero();
  return NavigationBackend::ToVector(_navMesh->World()->Crowd().getAgent(_crowdIndex)->vel);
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

void NavMeshAgent::PushParameters() {
  if (!IsOnNavMesh()) return;
  const dtCrowdAgentParams params = NavigationBackend::AgentParameters(*this);
  _navMesh->World()->Crowd().updateAgentParameters(_crowdIndex, &params);
}

void NavMeshAgent::EnterCrowd(NavMesh& navMesh, int crowdIndex, Vector3 position) {
  _navMesh = &navMesh;
  _crowdIndex = crowdIndex;
  _heading = _arrived = false;
  WriteObjectPosition(position);
  if (_hasDestination && !_isStopped) RequestMove();
}

bool NavMeshAgent::IsNearCurrentTarget(Vector3 target) const {
  const NavMeshBuildSettings& settings = _navMesh->Settings();
  const float toGo = Vector3::Distance(transform().Position(), _requestedTarget);
  const float tolerance = std::max(settings.retargetDistance, settings.retargetShareOfDistance * toGo);
  return (target - _requestedTarget).SqrMagnitude() <= tolerance * tolerance;
}

bool NavMeshAgent::RequestMove() {
  Vector3 point;
  dtPolyRef polygon = 0;
  NavigationBackend::DetourWorld& world = *_navMesh->World();
  if (!world.FindNearest(_destination, _navMesh->Settings().snapHalfExtents, point, polygon)) {
    _hasDestination = _heading = _pathFound = _arrived = false;
    return false;
  }
  const float at[3] = {point.x, point.y, point.z};
  world.Crowd().requestMoveTarget(_crowdIndex, polygon, at);
  _navMesh->CountMoveRequest();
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
  const dtCrowdAgent* agent = _navMesh->World()->Crowd().getAgent(_crowdIndex);
  _pinnedPosition = NavigationBackend::ToVector(agent->npos);
  _pinnedPolygon = agent->corridor.getFirstPoly();
}

void NavMeshAgent::AfterCrowdStep(float deltaTime) {
  dtCrowdAgent* agent = _navMesh->World()->Crowd().getEditableAgent(_crowdIndex);
  if (_isStopped) {
    // Others may have pushed it; a stopped agent holds its place (and others walk round it).
    const float pinned[3] = {_pinnedPosition.x, _pinnedPosition.y, _pinnedPosition.z};
    agent->corridor.reset(_pinnedPolygon, pinned);
    dtVcopy(agent->npos, pinned);
    Halt(*agent);
    return;
  }
  if (agent->targetState == DT_CROWDAGENT_TARGET_VALID) _pathFound = true;
  if (agent->targetState == DT_CROWDAGENT_TARGET_FAILED) _pathFound = false;
  WriteObjectPosition(NavigationBackend::ToVector(agent->npos));
  TurnTowards(NavigationBackend::ToVector(agent->vel), deltaTime);
  CheckArrival();
}

void NavMeshAgent::CheckArrival() {
  const dtCrowdAgent* agent = _navMesh->World()->Crowd().getAgent(_crowdIndex);
  if (!_heading || _arrived || agent->targetState != DT_CROWDAGENT_TARGET_VALID) return;
  const bool endInSight = agent->ncorners == 0 || (agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
  if (!endInSight || RemainingDistance() > std::max(_stoppingDistance, _navMesh->Settings().arrivalDistance)) return;
  // Standing still but still in the crowd, so others can push it aside.
  // It stops dead rather than braking past the stopping distance.
  const float still[3] = {0, 0, 0};
  _navMesh->World()->Crowd().requestMoveVelocity(_crowdIndex, still);
  Halt(*_navMesh->World()->Crowd().getEditableAgent(_crowdIndex));
  _arrived = true;
}

void NavMeshAgent::WriteObjectPosition(Vector3 position) {
  transform().SetPosition(position);
  _writtenPosition = transform().Position();
}

void NavMeshAgent::TurnTowards(Vector3 velocity, float deltaTime) {
  const Vector3 flat{velocity.x, 0, velocity.z};
  if (flat.SqrMagnitude() < 1e-4f) return;
  transform().SetRotation(
      Quaternion::RotateTowards(transform().Rotation(), Quaternion::LookRotation(flat), _angularSpeed * deltaTime));
}

}  // namespace Engine
