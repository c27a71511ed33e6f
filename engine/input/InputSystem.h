#pragma once
// The pointer state of the current frame (primary button down, held, up,
// position), read from the pointer source at the start of every frame.
#include "engine/input/PointerSource.h"

namespace Engine {

class Runtime;

class InputSystem {
 public:
  explicit InputSystem(Runtime& runtime);

  PointerSource& Source() { return _source; }
  bool ButtonDown() const { return _down; }
  bool ButtonHeld() const { return _held; }
  bool ButtonUp() const { return _up; }
  Vector2 Position() const { return _position; }

  // Takes this frame's events off the source. The button changes at most
  // once a frame, so a press and a release that arrive together are seen as
  // down in one frame and up in the next rather than lost; events after the
  // change wait for the next frame.
  void ReadFrame();

 private:
  PointerSource _source;
  Vector2 _position;
  bool _held = false;
  bool _down = false;
  bool _up = false;
};

}  // namespace Engine
