// The object model under churn: creating and destroying many plain objects,
// spawning and destroying the game's own warriors in one frame, and the reads
// a frame repeats (the main camera, world positions deep in a model, an event
// raise). Creation and destruction should grow linearly with the count.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/templates/GameTemplates.h"
#include "content/templates/WarriorTemplates.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/RenderScene.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/ai/CombatTasks.h"
#include "game/shell/Singleton.h"

namespace {

using namespace Engine;  // NOLINT(google-build-using-namespace)

constexpr float FrameTime = 1.0f / 60.0f;

class Spinner : public Component {
 public:
  void Update() override { transform().Rotate({0, 1, 0}); }
};

std::unique_ptr<Runtime> MakeRuntime() {
  Core::Singleton<>::ResetForNewRun();
  auto runtime = std::make_unique<Runtime>(RuntimeConfig{.persistentDataPath = "/tmp/mergesiege-bench-churn", .assetPath = MERGESIEGE_ASSET_DIR});
  GameObject* eye = runtime->CreateObject("Main Camera");
  eye->transform().SetPosition({0, 14, -11});
  eye->AddComponent<Camera>()->SetMain(true);
  return runtime;
}

// An object shaped like a small prop: a root with a ticking component and two children.
GameObject* MakeProp(Runtime& runtime, int index) {
  GameObject* root = runtime.CreateObject("Prop");
  root->transform().SetPosition({static_cast<float>(index % 100), 0, static_cast<float>(index / 100)});
  root->AddComponent<Spinner>();
  runtime.CreateObject("Part", &root->transform());
  runtime.CreateObject("Part", &root->transform());
  return root;
}

// Kept out of line, so that an instruction count can be taken of it alone
// (valgrind --tool=callgrind --toggle-collect='*CreateAndDestroyProps*').
[[gnu::noinline]] void CreateAndDestroyProps(Runtime& runtime, std::vector<GameObject*>& props) {
  for (size_t i = 0; i < props.size(); ++i) props[i] = MakeProp(runtime, static_cast<int>(i));
  runtime.Frame(FrameTime);
  for (GameObject* prop : props) runtime.Destroy(prop);
  runtime.Frame(FrameTime);
}

void CreateAndDestroyObjects(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto runtime = MakeRuntime();
  std::vector<GameObject*> props(static_cast<size_t>(count));
  for (auto _ : state) CreateAndDestroyProps(*runtime, props);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(CreateAndDestroyObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Destroying every object of a scene at once, as closing a scene does.
void DestroyObjects(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = MakeRuntime();
    std::vector<GameObject*> props;
    for (int i = 0; i < count; ++i) props.push_back(MakeProp(*runtime, i));
    runtime->Frame(FrameTime);
    state.ResumeTiming();
    for (GameObject* prop : props) runtime->Destroy(prop);
    runtime->Frame(FrameTime);
    state.PauseTiming();
    runtime.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(DestroyObjects)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

// The battle's warriors: every kind of the player's side, level 1 to the top.
class WarriorArmy {
 public:
  WarriorArmy() : _runtime(MakeRuntime()) {
    Content::Templates::RegisterGameTemplates(_runtime->Templates());
    Vantor::Fight::RegisterCombatTasks(_runtime->Service<Behaviour::TaskRegistry>());
    auto* ground = _runtime->CreateObject("Ground")->AddComponent<NavMeshSurface>();
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->SetSize({80, 1, 80});
    _names = Content::Templates::WarriorTemplateNames();
    // The first copy of each template builds its dormant instance: not what a battle pays.
    for (const std::string& name : _names) _runtime->Destroy(Spawn(name, 0));
    _runtime->Frame(FrameTime);
  }

  // Out of line, as CreateAndDestroyProps.
  [[gnu::noinline]] void SpawnAll(int count) {
    for (int i = 0; i < count; ++i) _warriors.push_back(Spawn(_names[static_cast<size_t>(i) % _names.size()], i));
    _runtime->Frame(FrameTime);
  }
  [[gnu::noinline]] void DestroyAll() {
    for (GameObject* warrior : _warriors) _runtime->Destroy(warrior);
    _warriors.clear();
    _runtime->Frame(FrameTime);
  }

 private:
  GameObject* Spawn(const std::string& name, int index) {
    const Vector3 at{static_cast<float>(index % 40) - 20, 0, static_cast<float>(index / 40) - 20};
    return _runtime->Templates().Instantiate(name, at, Quaternion::Identity());
  }

  std::unique_ptr<Runtime> _runtime;
  std::vector<std::string> _names;
  std::vector<GameObject*> _warriors;
};

// The frame's draw list of a battle of 300 warriors: the renderers and their sub-meshes in scene order.
void DrawListOf300Warriors(benchmark::State& state) {
  WarriorArmy army;
  army.SpawnAll(300);
  for (auto _ : state) benchmark::DoNotOptimize(RenderScene::Meshes(Runtime::Current()));
}
BENCHMARK(DrawListOf300Warriors)->Unit(benchmark::kMillisecond);

// The interface of a battle of 300 between two frames where none of it
// changes: the layout pass over every root canvas (each warrior's level badge
// is one), and the canvases' draw lists in their order.
void BadgeLayoutPassOf300Warriors(benchmark::State& state) {
  WarriorArmy army;
  army.SpawnAll(300);
  UI::EventSystem& events = UI::EventSystem::Current();
  for (auto _ : state) events.Process();
}
BENCHMARK(BadgeLayoutPassOf300Warriors)->Unit(benchmark::kMicrosecond);

void CanvasDrawListsOf300Warriors(benchmark::State& state) {
  WarriorArmy army;
  army.SpawnAll(300);
  for (auto _ : state) benchmark::DoNotOptimize(UI::CollectCanvasDrawLists());
}
BENCHMARK(CanvasDrawListsOf300Warriors)->Unit(benchmark::kMicrosecond);

void SpawnWarriors(benchmark::State& state) {
  WarriorArmy army;
  for (auto _ : state) {
    army.SpawnAll(static_cast<int>(state.range(0)));
    state.PauseTiming();
    army.DestroyAll();
    state.ResumeTiming();
  }
}
BENCHMARK(SpawnWarriors)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void DestroyWarriors(benchmark::State& state) {
  WarriorArmy army;
  for (auto _ : state) {
    state.PauseTiming();
    army.SpawnAll(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    army.DestroyAll();
  }
}
BENCHMARK(DestroyWarriors)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// The main camera asked for among a scene of 1000 props.
void MainCamera(benchmark::State& state) {
  auto runtime = MakeRuntime();
  for (int i = 0; i < 1000; ++i) MakeProp(*runtime, i);
  runtime->Frame(FrameTime);
  for (auto _ : state) benchmark::DoNotOptimize(Camera::Main());
}
BENCHMARK(MainCamera)->Unit(benchmark::kMicrosecond);

// The world position of the hand of a model six levels deep, read many times a frame.
void DeepWorldPosition(benchmark::State& state) {
  auto runtime = MakeRuntime();
  Transform* joint = &runtime->CreateObject("Model")->transform();
  for (int depth = 0; depth < 6; ++depth) {
    joint = &runtime->CreateObject("Joint", joint)->transform();
    joint->SetLocalPosition({0, 0.3f, 0.1f});
    joint->SetLocalEulerAngles({5, 10, 0});
  }
  for (auto _ : state) benchmark::DoNotOptimize(joint->Position());
}
BENCHMARK(DeepWorldPosition)->Unit(benchmark::kNanosecond);

// A raise of an event with eight listeners.
void EventRaise(benchmark::State& state) {
  Event<int> event;
  int sum = 0;
  for (int i = 0; i < 8; ++i) event.Add([&sum](int value) { sum += value; });
  for (auto _ : state) event.Invoke(1);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(EventRaise)->Unit(benchmark::kNanosecond);

}  // namespace
