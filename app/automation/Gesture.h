#pragma once
// What the scripted finger does, frame by frame: a press, moves and a
// release each take one frame, so the game sees every step as a player's
// touch would be seen, and the frame after the last step shows its effect.
#include <vector>

#include "engine/input/ScriptedPointer.h"
#include "engine/math/Vector.h"

namespace Automation {

class Gesture {
 public:
  // Frames a drag spends moving from its start to its end.
  static constexpr int DragMoveFrames = 10;

  static Gesture Press(Engine::Vector2 at);
  static Gesture Move(Engine::Vector2 to);
  static Gesture Release();
  static Gesture Tap(Engine::Vector2 at);
  static Gesture Drag(Engine::Vector2 from, Engine::Vector2 to);
  // This gesture's steps, then the other's.
  Gesture Then(const Gesture& next) &&;

  // Sends this frame's step; true once every step has been sent.
  bool PlayFrame(Engine::ScriptedPointer& pointer);

 private:
  struct Step {
    enum class Kind { Press, Move, Release } kind;
    Engine::Vector2 position;
  };

  std::vector<Step> _steps;
  size_t _next = 0;
};

}  // namespace Automation
