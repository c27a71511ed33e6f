#pragma once
// A node of a behaviour tree. A tick enters the node if it is not running yet,
// executes it, and exits it once it reports success or failure; aborting a
// running node exits it (and its running children) without a result.
#include "engine/behaviour/TaskStatus.h"

namespace Engine::Behaviour {

class BehaviorTree;

class Node {
 public:
  virtual ~Node() = default;
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  TaskStatus Tick();
  void Abort();
  bool IsRunning() const { return _running; }

  // Once, when the tree that owns the node is made.
  virtual void Awake(BehaviorTree& tree) = 0;

 protected:
  virtual void Enter() {}
  virtual TaskStatus Execute() = 0;
  virtual void Exit() {}
  virtual void AbortChildren() {}

 private:
  bool _running = false;
};

}  // namespace Engine::Behaviour
