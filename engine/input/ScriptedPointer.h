#pragma once
// A pointer driven by code: tests, the automation driver and the bot press,
// move and release it as a player's finger would.
#include "engine/input/PointerSource.h"

namespace Engine {

class Runtime;

class ScriptedPointer {
 public:
  explicit ScriptedPointer(Runtime& runtime);

  void Press(Vector2 position);
  void MoveTo(Vector2 position);
  void Release();  // where the pointer last was
  Vector2 Position() const { return _position; }

 private:
  void Send(PointerEvent::Kind kind);

  PointerSource& _source;
  Vector2 _position;
};

}  // namespace Engine
