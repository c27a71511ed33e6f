/*
 * Supplies the behaviour tests with trees whose leaves return prepared results and log each hook
 * they receive. Scripted describes such a leaf, MakeTree puts a description on a new object, and
 * stepping the engine runs it and fills the journal. The tree creates the tasks itself, so each
 * receives its name, script and journal through a configure callback, which has to run before the
 * first hook writes.
 */
#pragma once
// Trees of scripted tasks that write what happens to them into a journal.
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/behaviour/TreeDescription.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

using Engine::Behaviour::TaskStatus;
constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus R = TaskStatus::Running;

// Plays its results in order, the last one for ever after.
class ScriptedTask : public Engine::Behaviour::Action {
 public:
  // Not owned; points to the fixture's journal, which must outlive the task.
  std::vector<std::string>* journal = nullptr;
  std::string name;
  std::vector<TaskStatus> results;

  void OnAwake() override { Write("awake"); }
  void OnStart() override { Write("start"); }
  TaskStatus OnUpdate() override {
    Write("tick");
    // With {R, S} the ticks give R, S, S and so on. The list needs at least one entry, since
    // size() - 1 would wrap around on an empty one.
    const TaskStatus result = results[std::min(_ticks, results.size() - 1)];
    ++_ticks;
    return result;
  }
  void OnEnd() override { Write("end"); }

 private:
  void Write(const char* what) { journal->push_back(name + ":" + what); }
  // Not reset when the task starts again, so a script continues across restarts and repeats.
  size_t _ticks = 0;
};

class TreeFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    registry().Register<ScriptedTask>("Scripted");
  }

  Engine::Behaviour::TaskRegistry& registry() { return runtime->Service<Engine::Behaviour::TaskRegistry>(); }

 public:
  // Public, unlike the other helpers, because the table of node results calls it from lambdas
  // outside the class.
  Engine::Behaviour::NodeDescription Scripted(std::string name, std::vector<TaskStatus> results) {
    return Engine::Behaviour::Nodes::Run("Scripted").Configure<ScriptedTask>(
        [this, name = std::move(name), results = std::move(results)](ScriptedTask& task) {
          task.journal = &journal;
          task.name = name;
          task.results = results;
        });
  }

 protected:
  Engine::Behaviour::BehaviorTree* MakeTree(Engine::Behaviour::NodeDescription root, bool restartWhenComplete = true,
                                           std::vector<Engine::Behaviour::VariableDescription> variables = {}) {
    auto description = std::make_shared<Engine::Behaviour::TreeDescription>();
    description->root = std::move(root);
    description->restartWhenComplete = restartWhenComplete;
    description->variables = std::move(variables);
    auto* tree = Make("Warrior")->AddComponent<Engine::Behaviour::BehaviorTree>();
    tree->SetDescription(description);
    return tree;
  }

  // Hands over the entries and leaves the journal empty, so each check covers only what happened
  // since the last one.
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;
};

}  // namespace Testing
