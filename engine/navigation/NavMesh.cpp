/*
 * Keeps one baked navigation world and the agents that walk on it. Clear and SetSettings only mark
 * the world dirty; the next query, Add or Step then bakes it through EnsureBuilt. Crowd indices
 * belong to one crowd, so a bake or a crowd reset takes all agents out and PlaceAll puts them
 * back. The agent list holds plain pointers, so an agent must be removed before it is destroyed.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/detour/DetourWorld.h"
#include "engine/navigation/detour/NavGeometry.h"

namespace Engine {

NavMesh::NavMesh(Runtime& runtime) : _runtime(runtime) {
  // Both hooks capture this, so the object must stay at its address for as long as they can run.
  _runtime.Hooks().lateUpdate.emplace_back([this] { Step(_runtime.TimeData().deltaTime); });
  _runtime.Hooks().sceneUnloading.emplace_back([this] { Clear(); });
}

NavMesh::~NavMesh() {
  // Agents may outlive the mesh and must not keep a pointer to it.
  for (NavMeshAgent* agent : _agents) agent->_navMesh = nullptr;
}

bool NavMesh::Build() {
  // Cleared before the outcome is known, so a bake that yields no world is not repeated every
  // frame, only after the next Clear or SetSettings.
  _dirty = false;
  NavigationBackend::NavGeometry geometry;
  for (NavMeshSurface* surface : _runtime.FindObjectsOfType<NavMeshSurface>())
    if (surface->Enabled()) geometry.AddGround(surface->WorldCorners());
  for (NavMeshObstacle* obstacle : _runtime.FindObjectsOfType<NavMeshObstacle>())
    if (obstacle->Enabled()) geometry.AddObstacle(obstacle->WorldCorners());
  for (NavMeshAgent* agent : _agents) agent->LeaveCrowd();
  _world = NavigationBackend::DetourWorld::Bake(geometry, _settings);
  PlaceAll();
  return _world != nullptr;
}

bool NavMesh::EnsureBuilt() {
  if (_dirty) Build();
  return _world != nullptr;
}

// The agents stay in the list, so the next bake places them again.
void NavMesh::Clear() {
  for (NavMeshAgent* agent : _agents) agent->LeaveCrowd();
  _world.reset();
  _dirty = true;
}

void NavMesh::SetSettings(const NavMeshBuildSettings& settings) {
  _settings = settings;
  _dirty = true;
}

bool NavMesh::SamplePosition(Vector3 point, float maxDistance, Vector3& hit) {
  NavigationBackend::PolygonId polygon = 0;
  if (!EnsureBuilt() || !_world->FindNearest(point, {maxDistance, maxDistance, maxDistance}, hit, polygon)) return false;
  // The search box is a cube whose corners lie beyond maxDistance: with 1, a hit offset by (0.9,
  // 0, 0.9) is about 1.27 away and is refused.
  return Vector3::Distance(point, hit) <= maxDistance;
}

int NavMesh::PolygonCount() { return EnsureBuilt() ? _world->PolygonCount() : 0; }

int NavMesh::PlacedAgentCount() const {
  return static_cast<int>(std::count_if(_agents.begin(), _agents.end(), [](NavMeshAgent* a) { return a->IsOnNavMesh(); }));
}

void NavMesh::Add(NavMeshAgent& agent) {
  if (std::find(_agents.begin(), _agents.end(), &agent) != _agents.end()) return;
  // Listed before EnsureBuilt, because PlaceAll walks this list.
  _agents.push_back(&agent);
  agent._navMesh = this;
  // A bake that this triggers places every agent, this one included.
  if (EnsureBuilt() && !agent.IsOnNavMesh()) Place(agent);
}

void NavMesh::Remove(NavMeshAgent& agent) {
  // The crowd slot is given up first, while the agent's index still names it.
  if (_world != nullptr && agent.IsOnNavMesh()) _world->RemoveAgent(agent._crowdIndex);
  agent.LeaveCrowd();
  agent._navMesh = nullptr;
  std::erase(_agents, &agent);
}

bool NavMesh::Place(NavMeshAgent& agent) {
  if (_world == nullptr) return false;
  Vector3 position;
  NavigationBackend::PolygonId polygon = 0;
  if (!_world->FindNearest(agent.transform().Position(), _settings.snapHalfExtents, position, polygon)) {
    Debug::LogWarning("The agent on '" + agent.gameObject().Name() + "' is too far from the navigation mesh to walk");
    return false;
  }
  const int index = _world->AddAgent(position, agent.CrowdSettings());
  if (index < 0) {
    // The crowd is full: a crowd twice the size takes everyone, this agent too.
    _world->ResetCrowd(_world->CrowdCapacity() * 2, _settings.maxAgentRadius);
    // The reset voids every index. This agent is in the list too, so the nested PlaceAll tries it
    // again and its own state gives the result.
    PlaceAll();
    return agent.IsOnNavMesh();
  }
  agent.EnterCrowd(*this, index, position);
  return true;
}

void NavMesh::PlaceAll() {
  for (NavMeshAgent* agent : _agents) agent->LeaveCrowd();
  // Place can grow the crowd and run a nested PlaceAll, which places later agents early; the test
  // keeps them from being added twice.
  for (NavMeshAgent* agent : _agents)
    if (!agent->IsOnNavMesh()) Place(*agent);
}

void NavMesh::Step(float deltaTime) {
  if (_agents.empty() || !EnsureBuilt() || deltaTime <= 0) return;
  for (NavMeshAgent* agent : _agents)
    if (agent->IsOnNavMesh()) agent->BeforeCrowdStep();
  // The crowd moves everyone in one step, so every placed agent prepares before it and reads its
  // result after it.
  _world->StepCrowd(deltaTime);
  for (NavMeshAgent* agent : _agents)
    if (agent->IsOnNavMesh()) agent->AfterCrowdStep(deltaTime);
}

}  // namespace Engine
