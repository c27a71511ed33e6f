#pragma once
// Calls an action once after a delay in game time, on a routine that belongs
// to the given component: deactivating or destroying its object cancels the call.
#include <functional>

#include "engine/core/Component.h"

namespace InvokeWithDelay {

class DelayedInvoke {
 public:
  static void Invoke(Engine::Component& component, std::function<void()> method, float delay);
};

}  // namespace InvokeWithDelay
