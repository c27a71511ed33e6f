#pragma once
// Private to the interface layer: the order in which root canvases and their
// graphics are drawn, shared by the draw lists and the ray testers so that
// what is hit first is what is seen on top.
#include <vector>

namespace Engine::UI {

class Canvas;
class Graphic;

struct CanvasSortKey {
  bool overlay = true;
  int sortingOrder = 0;
  float distance = 0;  // from its camera; far canvases are drawn first
  int index = 0;       // scene order, the last tie-breaker

  static bool DrawnBefore(const CanvasSortKey& a, const CanvasSortKey& b);
};

class CanvasOrder {
 public:
  // Enabled root canvases on active objects, in scene order.
  static std::vector<Canvas*> RootCanvases();
  static int IndexOf(const std::vector<Canvas*>& roots, const Canvas* canvas);
  // Enabled graphics on active objects below a root canvas, first drawn
  // first; kept until the branch changes.
  static const std::vector<Graphic*>& Graphics(const Canvas& root);
};

}  // namespace Engine::UI
