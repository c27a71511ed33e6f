#pragma once
// A behaviour tree as data, for content to declare once and many objects to
// share: the tree's variables with their first values, and its nodes. A task
// node names its type (see TaskRegistry), binds its shared fields to the
// tree's variables by name, gives unbound shared fields values of their own,
// and may set its plain fields in a configure step.
//
//   using namespace Engine::Behaviour::Nodes;
//   description.root = Selector({Sequence({Run("Find").Bind("_found", "_enemy"), ...}), ...});
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/behaviour/SharedVariable.h"
#include "engine/core/Exceptions.h"

namespace Engine::Behaviour {

class Task;

enum class NodeKind { Sequence, Selector, Parallel, Inverter, Repeater, UntilFailure, Task };

struct NodeDescription {
  NodeKind kind = NodeKind::Sequence;
  std::vector<NodeDescription> children;  // one for a decorator, none for a task

  // Task nodes.
  std::string taskType;
  std::map<std::string, std::string> bindings;  // shared field -> tree variable
  std::map<std::string, SharedValue> values;    // shared field -> its own value
  std::function<void(Behaviour::Task&)> configure;

  // Repeater nodes.
  int repeatCount = -1;  // below zero: for ever
  bool endOnFailure = false;

  NodeDescription& Bind(std::string field, std::string variable);
  NodeDescription& Set(std::string field, SharedValue value);
  // Sets plain fields of a task of type T when the tree makes it.
  template <class T>
  NodeDescription& Configure(std::function<void(T&)> setUp) {
    configure = [setUp = std::move(setUp), type = taskType](Behaviour::Task& task) {
      auto* typed = dynamic_cast<T*>(&task);
      if (typed == nullptr) throw ArgumentException("The task '" + type + "' is not of the configured type");
      setUp(*typed);
    };
    return *this;
  }
};

struct VariableDescription {
  std::string name;
  SharedValue initial;
};

struct TreeDescription {
  std::string name;
  std::vector<VariableDescription> variables;
  NodeDescription root;
  // Whether a tree whose root ended starts over on its next tick or rests
  // until it is disabled and enabled again.
  bool restartWhenComplete = true;
};

// Shorthands for writing descriptions.
namespace Nodes {
NodeDescription Sequence(std::vector<NodeDescription> children);
NodeDescription Selector(std::vector<NodeDescription> children);
NodeDescription Parallel(std::vector<NodeDescription> children);
NodeDescription Inverter(NodeDescription child);
NodeDescription Repeater(NodeDescription child, int count = -1, bool endOnFailure = false);
NodeDescription UntilFailure(NodeDescription child);
NodeDescription Run(std::string taskType);  // a task node of a registered type
}  // namespace Nodes

}  // namespace Engine::Behaviour
