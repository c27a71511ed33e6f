/*
 * Ticks the child once per run and reports any status but Failure as Running.
 */
#include "engine/behaviour/UntilFailure.h"

namespace Engine::Behaviour {

TaskStatus UntilFailure::Execute() {
  return Child().Tick() == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace Engine::Behaviour
