#pragma once
// Hands the window's events to the engine: closing asks the runtime to quit,
// resizing sets the screen size, and the mouse's left button or the first
// finger on a touch screen drives the pointer (y turned to a bottom-left origin).
#include <chrono>
#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {
class Runtime;
class PointerSource;
}  // namespace Engine

namespace Engine::Platform {

class GameWindow;

class EventPump {
 public:
  EventPump(Runtime& runtime, const GameWindow& window);
  // Handles every pending event; true when one of them was the player's
  // (pointer, touch, key, window) rather than the system's.
  bool Pump();
  // Whether the window was uncovered (its pixels lost) since the last call.
  bool TakeExposed();
  // Sleeps until an event arrives or the time is up, whichever comes first,
  // so that input and a close request are answered at once.
  static void WaitForEvent(std::chrono::milliseconds longest);

 private:
  struct Touch {
    bool active = false;
    std::int64_t finger = 0;
  };
  Vector2 FromWindowPoint(int x, int y) const;
  Vector2 FromTouch(float x, float y) const;

  Runtime& _runtime;
  const GameWindow& _window;
  PointerSource& _pointer;
  Touch _touch;
  bool _exposed = false;
};

}  // namespace Engine::Platform
