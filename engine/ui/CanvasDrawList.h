#pragma once
// What the renderer draws of the interface: every root canvas with its
// graphics, both in the order they are drawn (later on top).
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Canvas;
class Graphic;

struct GraphicDrawItem {
  const Graphic* graphic = nullptr;  // an Image or a Text: read its own fields
  std::array<Vector3, 4> worldCorners{};  // bottom-left, top-left, top-right, bottom-right
  Rect screenRect;  // bounding rectangle in screen pixels
  Color color;      // as drawn: tint and group alpha applied
};

struct CanvasDrawList {
  const Canvas* canvas = nullptr;
  Camera* camera = nullptr;  // nullptr: drawn over the screen, world units are pixels
  std::vector<GraphicDrawItem> items;
};

// Canvases with no camera to be seen through are left out.
std::vector<CanvasDrawList> CollectCanvasDrawLists();

}  // namespace Engine::UI
