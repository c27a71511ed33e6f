#pragma once
// Succeeds when every child succeeds, in order; fails at the first failure.
#include "engine/behaviour/OrderedComposite.h"

namespace Engine::Behaviour {

class Sequence : public OrderedComposite {
 public:
  Sequence() : OrderedComposite(TaskStatus::Success) {}
};

}  // namespace Engine::Behaviour
