#pragma once
// Ticks all its children in the same tick. Fails as soon as one fails (the
// others still running are aborted); succeeds once every child has succeeded.
#include <vector>

#include "engine/behaviour/Composite.h"

namespace Engine::Behaviour {

class Parallel : public Composite {
 private:
  void Enter() override { _succeeded.assign(Children().size(), false); }
  TaskStatus Execute() override;

  std::vector<bool> _succeeded;
};

}  // namespace Engine::Behaviour
