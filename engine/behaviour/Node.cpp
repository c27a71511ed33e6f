/*
 * Keeps the _running flag, which makes Enter run once per run and lets Abort skip idle nodes.
 */
#include "engine/behaviour/Node.h"

namespace Engine::Behaviour {

TaskStatus Node::Tick() {
  if (!_running) {
    _running = true;
    Enter();
  }
  const TaskStatus status = Execute();
  if (status != TaskStatus::Running) {
    _running = false;
    Exit();
  }
  return status;
}

void Node::Abort() {
  if (!_running) return;
  // Children end before their parent's own Exit.
  AbortChildren();
  _running = false;
  Exit();
}

}  // namespace Engine::Behaviour
