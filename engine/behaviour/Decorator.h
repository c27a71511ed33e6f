#pragma once
// A node with one child whose result it changes or repeats.
#include <memory>

#include "engine/behaviour/Node.h"

namespace Engine::Behaviour {

class Decorator : public Node {
 public:
  void SetChild(std::unique_ptr<Node> child) { _child = std::move(child); }
  void Awake(BehaviorTree& tree) final { _child->Awake(tree); }

 protected:
  Node& Child() const { return *_child; }
  void AbortChildren() final { _child->Abort(); }

 private:
  std::unique_ptr<Node> _child;
};

}  // namespace Engine::Behaviour
