#pragma once
// One interface element found under a screen point.
#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Graphic;
class Canvas;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the root canvas it is drawn on
  Vector3 worldPosition;
  float distance = 0;  // from the camera; 0 on overlay canvases
  int depth = 0;       // draw position within its canvas: higher is on top

  bool IsValid() const { return gameObject != nullptr; }
};

}  // namespace Engine::UI
