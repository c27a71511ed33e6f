/*
 * Turns calls into pointer events on the input system's queue; they change the pointer state only
 * when a later ReadFrame takes them off.
 */
#include "engine/input/ScriptedPointer.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace Engine {

ScriptedPointer::ScriptedPointer(Runtime& runtime) : _source(runtime.Service<InputSystem>().Source()) {}

void ScriptedPointer::Press(Vector2 position) {
  _position = position;
  Send(PointerEvent::Kind::Down);
}

void ScriptedPointer::MoveTo(Vector2 position) {
  _position = position;
  Send(PointerEvent::Kind::Move);
}

// Up carries the position of the last Press or MoveTo, or (0, 0) before either.
void ScriptedPointer::Release() { Send(PointerEvent::Kind::Up); }

void ScriptedPointer::Send(PointerEvent::Kind kind) { _source.Push({kind, _position}); }

}  // namespace Engine
