#pragma once
// Handle to a tween sequence: tweens, waits and callbacks on one timeline,
// looped and completed as a whole. Build it in the frame it is created; it
// starts playing in the next frame.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class SequenceCore;

class Sequence : public Tween {
 public:
  Sequence() = default;
  // A new, empty sequence run by the current engine.
  static Sequence Create();

  // After everything placed so far.
  Sequence& Append(const Tween& tween);
  // At the same time as the tween placed last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  SequenceCore& Timeline() const;
};

}  // namespace Engine
