#pragma once
// The navigation mesh of the running scenes and the crowd of agents that walk
// on it, an engine service (Runtime::Service<NavMesh>()). The mesh is baked
// from the enabled NavMeshSurface and NavMeshObstacle boxes: on Build(), or
// by itself the first time it is needed after they changed (so a loaded scene
// bakes once its ground exists). Each frame, in the late update after the
// routines, the crowd moves every placed agent with local avoidance and the
// agents move their objects. Loading a scene drops mesh and crowd; agents that
// survive the change are placed again on the next scene's mesh.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace Engine {

class Runtime;
class NavMeshAgent;
namespace NavigationBackend {
class DetourWorld;
}

class NavMesh {
 public:
  explicit NavMesh(Runtime& runtime);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Bakes now; false when there is no walkable ground. Agents are placed anew.
  bool Build();
  bool IsBuilt() const { return _world != nullptr; }
  // Surfaces or obstacles changed: bake again when the mesh is next needed.
  void MarkDirty() { _dirty = true; }
  // Drops mesh and crowd (the scene that owned them is going).
  void Clear();

  const NavMeshBuildSettings& Settings() const { return _settings; }
  void SetSettings(const NavMeshBuildSettings& settings);

  // The nearest point on the mesh within maxDistance of `point` (horizontally
  // and vertically).
  bool SamplePosition(Vector3 point, float maxDistance, Vector3& hit);
  int PolygonCount();
  int PlacedAgentCount() const;
  // How often agents handed the crowd a new target (each one costs a path
  // search); a measure of how well re-targeting is kept cheap.
  std::uint64_t MoveRequestCount() const { return _moveRequests; }

  // One crowd step; the frame calls it in the late update.
  void Step(float deltaTime);

  // For NavMeshAgent.
  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  bool EnsureBuilt();
  NavigationBackend::DetourWorld* World() { return _world.get(); }
  void CountMoveRequest() { ++_moveRequests; }
  // Puts the agent into the crowd at its object's position (snapped onto the
  // mesh); the crowd grows if it is full.
  bool Place(NavMeshAgent& agent);

 private:
  void PlaceAll();

  Runtime& _runtime;
  NavMeshBuildSettings _settings;
  std::unique_ptr<NavigationBackend::DetourWorld> _world;
  std::vector<NavMeshAgent*> _agents;  // enabled agents; each one leaves on disable or destruction
  std::uint64_t _moveRequests = 0;
  bool _dirty = true;
};

}  // namespace Engine
