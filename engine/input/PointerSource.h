#pragma once
// The queue through which pointer events reach the engine: the window pushes
// what the system reports, scripts and the bot push what they decide.
#include <deque>

#include "engine/math/Vector.h"

namespace Engine {

// Positions are in screen pixels from the bottom-left corner, y up.
struct PointerEvent {
  enum class Kind { Move, Down, Up };
  Kind kind = Kind::Move;
  Vector2 position;
};

class PointerSource {
 public:
  void Push(PointerEvent event) { _pending.push_back(event); }
  bool Empty() const { return _pending.empty(); }
  const PointerEvent& Front() const { return _pending.front(); }
  void PopFront() { _pending.pop_front(); }

 private:
  std::deque<PointerEvent> _pending;
};

}  // namespace Engine
