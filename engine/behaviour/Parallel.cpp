/*
 * Ticks the children that have not yet succeeded in this run and combines their results.
 */
#include "engine/behaviour/Parallel.h"

#include <algorithm>

namespace Engine::Behaviour {

TaskStatus Parallel::Execute() {
  const auto& children = Children();
  for (size_t i = 0; i < children.size(); ++i) {
    if (_succeeded[i]) continue;
    const TaskStatus status = children[i]->Tick();
    if (status == TaskStatus::Failure) {
      // Abort does nothing on children that have ended, so this reaches just those still running,
      // including ones after i.
      for (const auto& child : children) child->Abort();
      return TaskStatus::Failure;
    }
    _succeeded[i] = status == TaskStatus::Success;
  }
  // all_of is true for an empty list, so without children the node succeeds at once.
  return std::all_of(_succeeded.begin(), _succeeded.end(), [](bool done) { return done; }) ? TaskStatus::Success
                                                                                          : TaskStatus::Running;
}

}  // namespace Engine::Behaviour
