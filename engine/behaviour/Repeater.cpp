/*
 * Ticks the child once per call and counts its finished runs.
 */
#include "engine/behaviour/Repeater.h"

namespace Engine::Behaviour {

TaskStatus Repeater::Execute() {
  const TaskStatus status = Child().Tick();
  if (status == TaskStatus::Running) return TaskStatus::Running;
  if (status == TaskStatus::Failure && _endOnFailure) return TaskStatus::Failure;
  ++_runs;
  // The test follows the run, so a count of 0 still runs the child once, like a count of 1.
  return _count >= 0 && _runs >= _count ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace Engine::Behaviour
