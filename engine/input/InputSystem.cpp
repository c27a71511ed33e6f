#include "engine/input/InputSystem.h"

#include "engine/core/Runtime.h"

namespace Engine {

InputSystem::InputSystem(Runtime& runtime) {
  runtime.Hooks().input.push_back([this] { ReadFrame(); });
}

void InputSystem::ReadFrame() {
  _down = false;
  _up = false;
  bool changed = false;
  // After a change the rest waits for the next frame, so that this frame's
  // position is where the button went down or up.
  while (!_source.Empty() && !changed) {
    const PointerEvent& event = _source.Front();
    const bool pressing = event.kind == PointerEvent::Kind::Down && !_held;
    const bool releasing = event.kind == PointerEvent::Kind::Up && _held;
    _position = event.position;
    if (pressing) _held = _down = changed = true;
    if (releasing) {
      _held = false;
      _up = changed = true;
    }
    _source.PopFront();
  }
}

}  // namespace Engine
