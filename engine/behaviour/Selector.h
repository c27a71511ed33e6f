#pragma once
// Tries its children in order and succeeds with the first that succeeds;
// fails when all of them fail.
#include "engine/behaviour/OrderedComposite.h"

namespace Engine::Behaviour {

class Selector : public OrderedComposite {
 public:
  Selector() : OrderedComposite(TaskStatus::Failure) {}
};

}  // namespace Engine::Behaviour
