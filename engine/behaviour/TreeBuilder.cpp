/*
 * Turns a description into live objects: MakeVariables creates the variables, then Build walks the
 * node descriptions recursively and returns the root with its whole subtree. The builder keeps
 * only references to the registry and the variables, so both must outlive it. Parents own their
 * children through unique_ptr, so when a description error throws, the nodes made so far are
 * freed.
 */
#include "engine/behaviour/TreeBuilder.h"

#include <fmt/format.h>

#include "engine/behaviour/Inverter.h"
#include "engine/behaviour/Parallel.h"
#include "engine/behaviour/Repeater.h"
#include "engine/behaviour/Selector.h"
#include "engine/behaviour/Sequence.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/behaviour/UntilFailure.h"

namespace Engine::Behaviour {

TreeBuilder::Variables TreeBuilder::MakeVariables(const TreeDescription& description) {
  Variables variables;
  for (const VariableDescription& variable : description.variables)
    variables.push_back(std::visit(
        [&](const auto& value) -> std::shared_ptr<SharedVariableBase> {
          using T = std::decay_t<decltype(value)>;
          // T is the kind the variant holds at this moment, so a Vector3 first value makes a
          // SharedVariable<Vector3>. That fixes the variable's kind, and BindTo later accepts it
          // only for fields of the same kind.
          return std::make_shared<SharedVariable<T>>(variable.name, value);
        },
        variable.initial));
  return variables;
}

std::unique_ptr<Node> TreeBuilder::Build(const NodeDescription& description) const {
  // Without a default case, the compiler can warn when a new NodeKind is not listed here.
  switch (description.kind) {
    case NodeKind::Task: return BuildTask(description);
    case NodeKind::Inverter:
    case NodeKind::Repeater:
    case NodeKind::UntilFailure: return BuildDecorator(description);
    case NodeKind::Sequence:
    case NodeKind::Selector:
    case NodeKind::Parallel: break;
  }
  return BuildComposite(description);
}

std::unique_ptr<Node> TreeBuilder::BuildTask(const NodeDescription& description) const {
  std::unique_ptr<Task> task = _registry.Create(description.taskType);
  auto field = [&](const std::string& name) {
    SharedFieldBase* found = task->FindField(name);
    if (found == nullptr)
      throw ArgumentException(fmt::format("The task '{}' has no shared field '{}'", description.taskType, name));
    return found;
  };
  for (const auto& [fieldName, variableName] : description.bindings) field(fieldName)->BindTo(FindVariable(variableName));
  // Values are assigned after binding, so a field named in both lists writes its value into the
  // tree's variable, where other tasks bound to it see it too.
  for (const auto& [fieldName, value] : description.values) field(fieldName)->Assign(value);
  // Configure runs last and finds the shared fields ready, but Awake has not run yet, so Owner
  // would still throw.
  if (description.configure) description.configure(*task);
  return task;
}

std::unique_ptr<Node> TreeBuilder::BuildDecorator(const NodeDescription& description) const {
  // Decorator uses its child without a null test, and front() below needs an element, so the count
  // is checked first.
  if (description.children.size() != 1) throw ArgumentException("A decorator needs exactly one child");
  std::unique_ptr<Decorator> decorator;
  if (description.kind == NodeKind::Inverter) decorator = std::make_unique<Inverter>();
  else if (description.kind == NodeKind::UntilFailure) decorator = std::make_unique<UntilFailure>();
  else decorator = std::make_unique<Repeater>(description.repeatCount, description.endOnFailure);
  decorator->SetChild(Build(description.children.front()));
  return decorator;
}

std::unique_ptr<Node> TreeBuilder::BuildComposite(const NodeDescription& description) const {
  std::unique_ptr<Composite> composite;
  if (description.kind == NodeKind::Sequence) composite = std::make_unique<Sequence>();
  else if (description.kind == NodeKind::Selector) composite = std::make_unique<Selector>();
  else composite = std::make_unique<Parallel>();
  // Children are added in the order of the description, which is the order Sequence and Selector
  // try them in.
  for (const NodeDescription& child : description.children) composite->AddChild(Build(child));
  return composite;
}

const std::shared_ptr<SharedVariableBase>& TreeBuilder::FindVariable(const std::string& name) const {
  // The first match wins when names repeat. The result refers into the variable list itself, so it
  // is valid only as long as that list is unchanged.
  for (const auto& variable : _variables)
    if (variable->Name() == name) return variable;
  throw ArgumentException(fmt::format("The tree has no variable '{}'", name));
}

}  // namespace Engine::Behaviour
