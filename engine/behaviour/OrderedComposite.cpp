/*
 * Walks the children from _current, which survives between ticks, so finished children are not
 * ticked again during a run.
 */
#include "engine/behaviour/OrderedComposite.h"

namespace Engine::Behaviour {

TaskStatus OrderedComposite::Execute() {
  const auto& children = Children();
  for (; _current < children.size(); ++_current) {
    const TaskStatus status = children[_current]->Tick();
    if (status != _goesOnWith) return status;
  }
  // Also reached without children: an empty Sequence succeeds, an empty Selector fails.
  return _goesOnWith;
}

}  // namespace Engine::Behaviour
