/*
 * Ticks the child and swaps its end results; Running passes through unchanged, so the child
 * resumes next tick.
 */
#include "engine/behaviour/Inverter.h"

namespace Engine::Behaviour {

TaskStatus Inverter::Execute() {
  switch (Child().Tick()) {
    case TaskStatus::Success: return TaskStatus::Failure;
    case TaskStatus::Failure: return TaskStatus::Success;
    case TaskStatus::Running: break;
  }
  return TaskStatus::Running;
}

}  // namespace Engine::Behaviour
