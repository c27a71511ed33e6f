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
  while (!_source.Empty()) {
    const PointerEvent& event = _source.Front();
    const bool pressing = event.kind == PointerEvent::Kind::Down && !_held;
    const bool releasing = event.kind == PointerEvent::Kind::Up && _held;
    if ((pressing || releasing) && changed) break;  // the rest belongs to the next frame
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
