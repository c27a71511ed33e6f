#pragma once
// Runs its child again after each success, one run a tick at most, and
// succeeds once the child fails.
#include "engine/behaviour/Decorator.h"

namespace Engine::Behaviour {

class UntilFailure : public Decorator {
 private:
  TaskStatus Execute() override;
};

}  // namespace Engine::Behaviour
