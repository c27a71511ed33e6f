#pragma once
// A node with an ordered list of children.
#include <memory>
#include <vector>

#include "engine/behaviour/Node.h"

namespace Engine::Behaviour {

class Composite : public Node {
 public:
  void AddChild(std::unique_ptr<Node> child) { _children.push_back(std::move(child)); }
  void Awake(BehaviorTree& tree) final;

 protected:
  const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
  void AbortChildren() final;

 private:
  std::vector<std::unique_ptr<Node>> _children;
};

}  // namespace Engine::Behaviour
