#pragma once
// Static access to the pointer of the running engine, in the shape the game's
// code reads it. Only the primary button (0) exists; other buttons read as up.
#include "engine/math/Vector.h"

namespace Engine {

class PointerSource;

class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Screen pixels from the bottom-left corner; z is 0.
  static Vector3 MousePosition();
  // Where the window (or a script) delivers pointer events.
  static PointerSource& Source();
};

}  // namespace Engine
