#pragma once
// Private to the navigation module: a baked Detour mesh, its query object and
// the crowd that moves the agents on it. Everything Detour-typed stays behind
// this class: the agents hand it plain settings and read plain results.
#include <array>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshBuildSettings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace Engine::NavigationBackend {

class NavGeometry;

// A polygon of the mesh, as Detour numbers it.
using PolygonId = unsigned int;

// An agent's size, speed and steering, as the crowd needs them.
struct CrowdAgentSettings {
  float radius = 0.5f;
  float height = 2.0f;
  float acceleration = 8.0f;
  float speed = 3.5f;
};

// Where an agent's request for a path stands.
enum class PathState { None, Pending, Valid, Failed, Velocity };

// The next few corners of an agent's path; the last may be its end.
struct PathCorners {
  static constexpr int Capacity = 4;
  std::array<Vector3, Capacity> points{};
  int count = 0;
  bool lastIsEnd = false;
};

class DetourWorld {
 public:
  // nullptr (and a logged reason) when the geometry gives no walkable area.
  static std::unique_ptr<DetourWorld> Bake(const NavGeometry& geometry, const NavMeshBuildSettings& settings);
  ~DetourWorld();
  DetourWorld(const DetourWorld&) = delete;
  DetourWorld& operator=(const DetourWorld&) = delete;

  bool FindNearest(Vector3 point, Vector3 halfExtents, Vector3& nearest, PolygonId& polygon) const;
  int PolygonCount() const;

  int CrowdCapacity() const { return _crowdCapacity; }
  // A new, empty crowd: every agent index of the old one becomes meaningless.
  void ResetCrowd(int capacity, float maxAgentRadius);
  void StepCrowd(float deltaTime);

  // The crowd's index of the new agent, or -1 when the crowd is full.
  int AddAgent(Vector3 position, const CrowdAgentSettings& settings);
  void RemoveAgent(int agent);
  void UpdateAgent(int agent, const CrowdAgentSettings& settings);
  void RequestMoveTarget(int agent, PolygonId polygon, Vector3 point);
  void ResetMoveTarget(int agent);
  // Keeps it in the crowd, standing still at once rather than braking.
  void StopDead(int agent);
  // Puts it back at a place it held, still, however others pushed it.
  void Hold(int agent, Vector3 position, PolygonId polygon);

  Vector3 AgentPosition(int agent) const;
  Vector3 AgentVelocity(int agent) const;
  Vector3 AgentTarget(int agent) const;
  PolygonId AgentPolygon(int agent) const;
  PathState AgentPathState(int agent) const;
  PathCorners AgentCorners(int agent) const;

 private:
  DetourWorld();

  dtNavMesh* _mesh = nullptr;
  dtNavMeshQuery* _query = nullptr;
  dtCrowd* _crowd = nullptr;
  std::unique_ptr<dtQueryFilter> _filter;
  int _crowdCapacity = 0;
};

}  // namespace Engine::NavigationBackend
