#pragma once
// A behaviour tree as a component: it ticks its root once a frame in the
// per-frame tick (Update, in component order), so tasks that set a navigation
// destination are walked by the crowd step later in the same frame. Its
// variables exist from SetDescription on; its tasks are made, and their
// creation hooks run, when the tree first ticks. Disabling it aborts the
// running branch (running tasks get their end hook); enabled again, it
// starts over from the root.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour/Node.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/behaviour/TreeDescription.h"
#include "engine/core/Component.h"

namespace Engine::Behaviour {

class BehaviorTree : public Component {
 public:
  void SetDescription(std::shared_ptr<const TreeDescription> description);
  const TreeDescription* Description() const { return _description.get(); }

  // nullptr for a name the tree does not declare.
  std::shared_ptr<SharedVariableBase> GetVariable(const std::string& name) const;
  // nullptr also when the variable holds another kind.
  template <class T>
  std::shared_ptr<SharedVariable<T>> GetVariable(const std::string& name) const {
    return std::dynamic_pointer_cast<SharedVariable<T>>(GetVariable(name));
  }

  // The root's result in the latest tick; empty before the first one.
  std::optional<TaskStatus> LastStatus() const { return _lastStatus; }

  void Update() override;
  void OnDisable() override;

 private:
  void MakeTasks();

  std::shared_ptr<const TreeDescription> _description;
  std::vector<std::shared_ptr<SharedVariableBase>> _variables;
  std::unique_ptr<Node> _root;
  std::optional<TaskStatus> _lastStatus;
  bool _broken = false;  // its description could not be built; it was reported once
  bool _resting = false;  // ended and does not restart by itself
};

}  // namespace Engine::Behaviour
