#pragma once
// Private to the navigation module: a baked Detour mesh, its query object and
// the crowd that moves the agents on it. Everything Detour-typed stays here.
#include <memory>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace Engine {
class NavMeshAgent;
}

namespace Engine::NavigationBackend {

class NavGeometry;

// The crowd's view of an agent's size, speed and steering.
dtCrowdAgentParams AgentParameters(const NavMeshAgent& agent);

class DetourWorld {
 public:
  // nullptr (and a logged reason) when the geometry gives no walkable area.
  static std::unique_ptr<DetourWorld> Bake(const NavGeometry& geometry, const NavMeshBuildSettings& settings);
  ~DetourWorld();
  DetourWorld(const DetourWorld&) = delete;
  DetourWorld& operator=(const DetourWorld&) = delete;

  bool FindNearest(Vector3 point, Vector3 halfExtents, Vector3& nearest, dtPolyRef& polygon) const;
  int PolygonCount() const;

  dtCrowd& Crowd() { return *_crowd; }
  int CrowdCapacity() const { return _crowdCapacity; }
  // A new, empty crowd: every agent index of the old one becomes meaningless.
  void ResetCrowd(int capacity, float maxAgentRadius);

 private:
  DetourWorld() = default;

  dtNavMesh* _mesh = nullptr;
  dtNavMeshQuery* _query = nullptr;
  dtCrowd* _crowd = nullptr;
  dtQueryFilter _filter;
  int _crowdCapacity = 0;
};

inline Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace Engine::NavigationBackend
