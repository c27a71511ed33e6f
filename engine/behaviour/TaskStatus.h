#pragma once
// What a node of a behaviour tree reports after a tick.
namespace Engine::Behaviour {

enum class TaskStatus {
  Success,
  Failure,
  Running,  // not done: tick it again next time
};

}  // namespace Engine::Behaviour
