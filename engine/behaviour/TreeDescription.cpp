/*
 * Fills in description data and checks none of it: names, kinds and child counts are tested when
 * TreeBuilder makes the nodes. The Nodes functions nest to form the tree, and Bind and Set return
 * the node they changed so that calls can be chained.
 */
#include "engine/behaviour/TreeDescription.h"

namespace Engine::Behaviour {

NodeDescription& NodeDescription::Bind(std::string field, std::string variable) {
  // Binding the same field again replaces the earlier variable name.
  bindings[std::move(field)] = std::move(variable);
  return *this;
}

NodeDescription& NodeDescription::Set(std::string field, SharedValue value) {
  values[std::move(field)] = std::move(value);
  return *this;
}

namespace Nodes {
namespace {
NodeDescription Node(NodeKind kind, std::vector<NodeDescription> children) {
  NodeDescription node;
  node.kind = kind;
  node.children = std::move(children);
  return node;
}
}  // namespace

NodeDescription Sequence(std::vector<NodeDescription> children) { return Node(NodeKind::Sequence, std::move(children)); }
NodeDescription Selector(std::vector<NodeDescription> children) { return Node(NodeKind::Selector, std::move(children)); }
NodeDescription Parallel(std::vector<NodeDescription> children) { return Node(NodeKind::Parallel, std::move(children)); }
// The single-element list gives the one child that BuildDecorator insists on.
NodeDescription Inverter(NodeDescription child) { return Node(NodeKind::Inverter, {std::move(child)}); }
NodeDescription UntilFailure(NodeDescription child) { return Node(NodeKind::UntilFailure, {std::move(child)}); }

NodeDescription Repeater(NodeDescription child, int count, bool endOnFailure) {
  NodeDescription node = Node(NodeKind::Repeater, {std::move(child)});
  node.repeatCount = count;
  node.endOnFailure = endOnFailure;
  return node;
}

NodeDescription Run(std::string taskType) {
  NodeDescription node = Node(NodeKind::Task, {});
  // The type name is in place before a chained Configure call, which copies it for its error
  // message.
  node.taskType = std::move(taskType);
  return node;
}
}  // namespace Nodes

}  // namespace Engine::Behaviour
