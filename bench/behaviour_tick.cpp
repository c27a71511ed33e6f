// One frame of 1000 warriors' behaviour trees, each shaped like a warrior's:
// keep a target or find one, measure the distance to it, attack it in range
// or walk towards it. The tasks here are light stand-ins for the game's, so
// the figure is the cost of the tree runtime itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/behaviour/TreeDescription.h"
#include "engine/core/Runtime.h"

namespace {

using namespace Engine::Behaviour;  // NOLINT(google-build-using-namespace)
using Engine::Vector3;

// Shared by all FindTarget tasks and filled by WarriorTreesFrame before its first frame. It must
// not be empty then, since FindTarget takes an index modulo its size.
std::vector<Engine::GameObject*> g_enemies;

// Guards the rest of its sequence: a Failure here keeps MeasureDistance, which dereferences the
// target unchecked, from running without one.
class CheckTarget : public Conditional {
 public:
  CheckTarget() { DeclareField("_target", _target); }
  TaskStatus OnUpdate() override { return _target.Value() ? TaskStatus::Success : TaskStatus::Failure; }

 private:
  SharedField<Engine::Ref<Engine::GameObject>> _target;
};

class FindTarget : public Action {
 public:
  // The declared name is what Bind in WarriorTree refers to, so the two strings have to match.
  FindTarget() { DeclareField("_found", _found); }
  TaskStatus OnUpdate() override {
    // The counter belongs to the task and is not reset between searches: with 20 enemies it picks
    // 0, 1 and so on to 19, then 0 again.
    _found.SetValue(g_enemies[_next++ % g_enemies.size()]);
    return TaskStatus::Success;
  }

 private:
  SharedField<Engine::Ref<Engine::GameObject>> _found;
  size_t _next = 0;
};

class MeasureDistance : public Action {
 public:
  MeasureDistance() {
    DeclareField("_target", _target);
    DeclareField("_point", _point);
    DeclareField("_distance", _distance);
  }
  TaskStatus OnUpdate() override {
    // The point is stored first because the distance below reads it back, and MoveTowards later
    // walks to the same value.
    _point.SetValue(_target.Value()->transform().Position());
    _distance.SetValue(Vector3::Distance(transform().Position(), _point.Value()));
    return TaskStatus::Success;
  }

 private:
  SharedField<Engine::Ref<Engine::GameObject>> _target;
  SharedField<Vector3> _point;
  SharedField<float> _distance;
};

class InRange : public Conditional {
 public:
  InRange() {
    DeclareField("_distance", _distance);
    DeclareField("_range", _range);
  }
  TaskStatus OnUpdate() override {
    // The bound is inclusive: at a range of 1.5, a distance of exactly 1.5 attacks.
    return _distance.Value() <= _range.Value() ? TaskStatus::Success : TaskStatus::Failure;
  }

 private:
  SharedField<float> _distance;
  SharedField<float> _range;
};

// Attacks for a while, then lets the target go so the search runs again.
class Attack : public Action {
 public:
  Attack() { DeclareField("_target", _target); }
  // With 90, the first 89 updates return Running and the 90th drops the target, 1.5 seconds at 60
  // frames a second.
  void OnStart() override { _left = 90; }
  TaskStatus OnUpdate() override {
    if (--_left > 0) return TaskStatus::Running;
    _target.SetValue(nullptr);
    // Failure sends the inner selector on to MoveTowards, whose Success ends this pass. FindTarget
    // gets its turn in the next one, when CheckTarget finds no target.
    return TaskStatus::Failure;
  }

 private:
  SharedField<Engine::Ref<Engine::GameObject>> _target;
  int _left = 0;
};

// Walks a step towards the point (the game's task hands it to the navigation agent).
class MoveTowards : public Action {
 public:
  MoveTowards() { DeclareField("_point", _point); }
  TaskStatus OnUpdate() override {
    // The step is per update, not scaled by frame time: 0.05 a frame is 3 units a second at 60
    // frames. Returning Success at once lets the next pass measure the distance again.
    transform().SetPosition(Vector3::MoveTowards(transform().Position(), _point.Value(), 0.05f));
    return TaskStatus::Success;
  }

 private:
  SharedField<Vector3> _point;
};

std::shared_ptr<TreeDescription> WarriorTree() {
  auto tree = std::make_shared<TreeDescription>();
  // The tasks pass data only through these variables. The target starts empty, so a warrior's
  // first pass falls through to FindTarget.
  tree->variables = {{"_enemyTransform", Engine::Ref<Engine::GameObject>()},
                     {"_totalTargetPoint", Vector3{}},
                     {"_currentDistance", 0.0f},
                     {"_attackDistance", 1.5f}};
  tree->root = Nodes::Selector({
      Nodes::Sequence({Nodes::Run("CheckTarget").Bind("_target", "_enemyTransform"),
                Nodes::Run("MeasureDistance")
                    .Bind("_target", "_enemyTransform")
                    .Bind("_point", "_totalTargetPoint")
                    .Bind("_distance", "_currentDistance"),
                Nodes::Selector({Nodes::Sequence({Nodes::Run("InRange").Bind("_distance", "_currentDistance").Bind("_range", "_attackDistance"),
                                    Nodes::Run("Attack").Bind("_target", "_enemyTransform")}),
                          Nodes::Run("MoveTowards").Bind("_point", "_totalTargetPoint")})}),
      Nodes::Run("FindTarget").Bind("_found", "_enemyTransform"),
  });
  return tree;
}

void WarriorTreesFrame(benchmark::State& state) {
  Engine::RuntimeConfig config;
  config.persistentDataPath = (std::filesystem::temp_directory_path() / "mergesiege-bench-behaviour").string();
  Engine::Runtime runtime(config);
  auto& registry = runtime.Service<TaskRegistry>();
  // Each name must equal the one given to Nodes::Run, and be registered before the first frame
  // creates the tasks.
  registry.Register<CheckTarget>("CheckTarget");
  registry.Register<FindTarget>("FindTarget");
  registry.Register<MeasureDistance>("MeasureDistance");
  registry.Register<InRange>("InRange");
  registry.Register<Attack>("Attack");
  registry.Register<MoveTowards>("MoveTowards");

  // The benchmark library may call this function more than once, and pointers left from an earlier
  // runtime would dangle.
  g_enemies.clear();
  for (int i = 0; i < 20; ++i) {
    Engine::GameObject* enemy = runtime.CreateObject("Enemy");
    enemy->transform().SetPosition({static_cast<float>(i) * 3 - 30, 0, 20});
    g_enemies.push_back(enemy);
  }
  const auto description = WarriorTree();
  for (int i = 0; i < state.range(0); ++i) {
    Engine::GameObject* warrior = runtime.CreateObject("Warrior");
    // Rows of 40: warrior 999 stands at x 19, z 4. The enemies' line is at z 20, so everyone has
    // to walk before attacking.
    warrior->transform().SetPosition({static_cast<float>(i % 40) - 20, 0, static_cast<float>(i / 40) - 20});
    warrior->AddComponent<BehaviorTree>()->SetDescription(description);
  }
  runtime.Frame(1.0f / 60);  // trees made, tasks created
  for (auto _ : state) runtime.Frame(1.0f / 60);
}

}  // namespace

// The argument is the warrior count, read through state.range(0).
BENCHMARK(WarriorTreesFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
