#pragma once
// Implemented by components that handle a model's animation events (the
// archer's release, a melee swing). The animator offers each event to the
// receivers on its own object first, then on its ancestors, nearest first.
#include <string_view>

namespace Engine {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // True when this receiver handled the event.
  virtual bool OnAnimationEvent(std::string_view name) = 0;
};

}  // namespace Engine
