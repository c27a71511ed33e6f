#pragma once
// A 20 x 20 ground with its top at y = 0, optionally a wall across the middle,
// and helpers to drop agents on it.
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class ArenaFixture : public EngineFixture {
 protected:
  // The wall: 2 m thick along x, 12 m long along z, 2 m high, centred on the origin.
  static constexpr float WallHalfX = 1.0f;
  static constexpr float WallHalfZ = 6.0f;

  Engine::NavMeshSurface* MakeGround() {
    auto* ground = Make("Ground")->AddComponent<Engine::NavMeshSurface>();
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->SetSize({20, 1, 20});
    return ground;
  }

  Engine::NavMeshObstacle* MakeWall() {
    auto* wall = Make("Wall")->AddComponent<Engine::NavMeshObstacle>();
    wall->transform().SetPosition({0, 1, 0});
    wall->SetSize({WallHalfX * 2, 2, WallHalfZ * 2});
    return wall;
  }

  Engine::NavMeshAgent* MakeAgent(Engine::Vector3 position, const std::string& name = "Agent") {
    Engine::GameObject* object = Make(name);
    object->transform().SetPosition(position);
    return object->AddComponent<Engine::NavMeshAgent>();
  }

  static bool InsideWall(Engine::Vector3 p) { return std::abs(p.x) < WallHalfX && std::abs(p.z) < WallHalfZ; }

  static float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) { return Engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

  // Steps until the agent stands within `tolerance` of the point or the time is up.
  bool WalkUntilNear(Engine::NavMeshAgent& agent, Engine::Vector3 point, float tolerance, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Step();
      if (FlatDistance(agent.transform().Position(), point) <= tolerance) return true;
    }
    return false;
  }

  Engine::NavMesh& navMesh() { return runtime->Service<Engine::NavMesh>(); }
};

}  // namespace Testing
