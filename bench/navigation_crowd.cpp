// One frame of a crowd of warriors on a 60 x 60 arena with an obstacle in
// the middle. Every agent is handed its destination again every frame, as the
// battle's AI does; the two halves cross the arena and swap sides every ten
// seconds, so the crowd keeps walking round the obstacle and through itself.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int FramesPerCrossing = 600;

struct Arena {
  Engine::Runtime runtime;
  std::vector<Engine::NavMeshAgent*> agents;
  std::vector<Engine::Vector3> homes;

  explicit Arena(int agentCount) : runtime(Config()) {
    auto* ground = runtime.CreateObject("Ground")->AddComponent<Engine::NavMeshSurface>();
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->SetSize({60, 1, 60});
    auto* obstacle = runtime.CreateObject("Castle")->AddComponent<Engine::NavMeshObstacle>();
    obstacle->transform().SetPosition({0, 2, 0});
    obstacle->SetSize({10, 4, 10});
    runtime.Service<Engine::NavMesh>().Build();

    // Two blocks facing each other across the obstacle, 1.5 m apart.
    const int perSide = agentCount / 2;
    const int rows = 36;
    for (int i = 0; i < agentCount; ++i) {
      const int side = i < perSide ? -1 : 1;
      const int slot = i % perSide;
      const Engine::Vector3 home{static_cast<float>(side) * (28.0f - 1.5f * static_cast<float>(slot / rows)), 0,
                                 -26.25f + 1.5f * static_cast<float>(slot % rows)};
      Engine::GameObject* object = runtime.CreateObject("Warrior");
      object->transform().SetPosition(home);
      agents.push_back(object->AddComponent<Engine::NavMeshAgent>());
      homes.push_back(home);
    }
  }

  static Engine::RuntimeConfig Config() {
    Engine::RuntimeConfig config;
    config.persistentDataPath = (std::filesystem::temp_directory_path() / "mergesiege-bench-navigation").string();
    return config;
  }

  void Frame(int frame) {
    const bool across = (frame / FramesPerCrossing) % 2 == 0;
    for (size_t i = 0; i < agents.size(); ++i)
      agents[i]->SetDestination(across ? Engine::Vector3{-homes[i].x, 0, homes[i].z} : homes[i]);
    runtime.Frame(FrameTime);
  }
};

void CrowdFrame(benchmark::State& state) {
  Arena arena(static_cast<int>(state.range(0)));
  int frame = 0;
  for (int i = 0; i < 60; ++i) arena.Frame(frame++);  // paths found, everyone under way
  const auto requestsBefore = arena.runtime.Service<Engine::NavMesh>().MoveRequestCount();
  for (auto _ : state) arena.Frame(frame++);
  const auto requests = arena.runtime.Service<Engine::NavMesh>().MoveRequestCount() - requestsBefore;
  state.counters["path requests per frame"] =
      benchmark::Counter(static_cast<double>(requests) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(CrowdFrame)->Arg(50)->Arg(150)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
