#pragma once
// A leaf of a behaviour tree, written by the game: creation (OnAwake, once
// with the tree), begin (OnStart, each time the task is entered), tick
// (OnUpdate) and end (OnEnd, after success or failure, and when the tree is
// disabled while the task runs). Shared fields are declared by name in the
// constructor so that tree descriptions can bind them to the tree's variables.
#include <string>
#include <utility>
#include <vector>

#include "engine/behaviour/Node.h"
#include "engine/behaviour/SharedField.h"
#include "engine/core/GameObject.h"

namespace Engine::Behaviour {

class Task : public Node {
 public:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() = 0;
  virtual void OnEnd() {}

  BehaviorTree& Owner() const;
  GameObject& gameObject() const;
  Transform& transform() const { return gameObject().transform(); }
  template <class T>
  T* GetComponent() const {
    return gameObject().GetComponent<T>();
  }

  // nullptr when the task has no shared field of that name.
  SharedFieldBase* FindField(const std::string& name) const;

  void Awake(BehaviorTree& tree) final;

 protected:
  template <class T>
  void DeclareField(std::string name, SharedField<T>& field) {
    _fields.emplace_back(std::move(name), &field);
  }

 private:
  void Enter() final { OnStart(); }
  TaskStatus Execute() final { return OnUpdate(); }
  void Exit() final { OnEnd(); }

  std::vector<std::pair<std::string, SharedFieldBase*>> _fields;
  BehaviorTree* _tree = nullptr;
};

// A task that acts on the world (moves, attacks, searches).
class Action : public Task {};

// A task that answers a question about the world (is the target still there?).
class Conditional : public Task {};

}  // namespace Engine::Behaviour
