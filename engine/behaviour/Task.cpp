/*
 * Links a leaf to its tree: Awake stores the tree, and Owner and gameObject reach the world
 * through it.
 */
#include "engine/behaviour/Task.h"

#include "engine/behaviour/BehaviorTree.h"

namespace Engine::Behaviour {

BehaviorTree& Task::Owner() const {
  if (_tree == nullptr) throw NullReferenceException("The task belongs to no tree yet");
  return *_tree;
}

GameObject& Task::gameObject() const { return Owner().gameObject(); }

SharedFieldBase* Task::FindField(const std::string& name) const {
  for (const auto& [fieldName, field] : _fields)
    if (fieldName == name) return field;
  return nullptr;
}

void Task::Awake(BehaviorTree& tree) {
  // Stored before OnAwake, so that the hook can already use Owner and gameObject.
  _tree = &tree;
  OnAwake();
}

}  // namespace Engine::Behaviour
