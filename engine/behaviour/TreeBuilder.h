#pragma once
// Makes the nodes of a tree from its description: tasks from the registry,
// their shared fields bound to the tree's variables or given their values.
// A wrong description (an unknown task type or field or variable, a value of
// the wrong kind, a decorator without exactly one child) is an ArgumentException.
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour/Node.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/behaviour/TreeDescription.h"

namespace Engine::Behaviour {

class TaskRegistry;

class TreeBuilder {
 public:
  using Variables = std::vector<std::shared_ptr<SharedVariableBase>>;

  TreeBuilder(const TaskRegistry& registry, const Variables& variables) : _registry(registry), _variables(variables) {}

  std::unique_ptr<Node> Build(const NodeDescription& description) const;

  // The variables a description declares, with their first values.
  static Variables MakeVariables(const TreeDescription& description);

 private:
  std::unique_ptr<Node> BuildTask(const NodeDescription& description) const;
  std::unique_ptr<Node> BuildDecorator(const NodeDescription& description) const;
  std::unique_ptr<Node> BuildComposite(const NodeDescription& description) const;
  const std::shared_ptr<SharedVariableBase>& FindVariable(const std::string& name) const;

  const TaskRegistry& _registry;
  const Variables& _variables;
};

}  // namespace Engine::Behaviour
