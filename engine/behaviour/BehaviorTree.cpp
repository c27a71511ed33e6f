/*
 * Drives one tree through its life: SetDescription makes the variables, the first Update makes the
 * nodes, and later ones tick the same root and keep its status. _broken and _resting both stop the
 * ticking, but only a new description clears _broken.
 */
#include "engine/behaviour/BehaviorTree.h"

#include "engine/behaviour/TaskRegistry.h"
#include "engine/behaviour/TreeBuilder.h"
#include "engine/core/Runtime.h"

namespace Engine::Behaviour {

void BehaviorTree::SetDescription(std::shared_ptr<const TreeDescription> description) {
  // Abort comes before the reset so that running tasks get their end hook while they still exist.
  if (_root != nullptr) _root->Abort();
  _root.reset();
  _broken = _resting = false;
  _lastStatus.reset();
  _description = std::move(description);
  _variables = _description != nullptr ? TreeBuilder::MakeVariables(*_description) : TreeBuilder::Variables{};
}

std::shared_ptr<SharedVariableBase> BehaviorTree::GetVariable(const std::string& name) const {
  for (const auto& variable : _variables)
    if (variable->Name() == name) return variable;
  return nullptr;
}

void BehaviorTree::Update() {
  if (_description == nullptr || _broken || _resting) return;
  if (_root == nullptr) MakeTasks();
  _lastStatus = _root->Tick();
  if (_lastStatus != TaskStatus::Running && !_description->restartWhenComplete) _resting = true;
}

void BehaviorTree::OnDisable() {
  // The nodes are kept, so enabling the component again does not repeat their creation hooks.
  if (_root != nullptr) _root->Abort();
  _resting = false;
}

void BehaviorTree::MakeTasks() {
  try {
    const TreeBuilder builder(Runtime::Current().Service<TaskRegistry>(), _variables);
    std::unique_ptr<Node> root = builder.Build(_description->root);
    root->Awake(*this);
    // Stored only after Awake has succeeded, so a throw leaves no half-prepared root to tick.
    _root = std::move(root);
  } catch (...) {
    // Reported once by the frame's error boundary; the tree then stays idle.
    _broken = true;
    throw;
  }
}

}  // namespace Engine::Behaviour
