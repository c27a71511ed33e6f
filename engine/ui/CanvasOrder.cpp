#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/core/ComponentList.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

bool CanvasSortKey::DrawnBefore(const CanvasSortKey& a, const CanvasSortKey& b) {
  if (a.overlay != b.overlay) return !a.overlay;  // overlays cover the world
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (!a.overlay && a.distance != b.distance) return a.distance > b.distance;
  return a.index < b.index;
}

std::vector<Canvas*> CanvasOrder::RootCanvases() {
  Runtime& runtime = Runtime::Current();
  std::vector<Canvas*> roots;
  for (Canvas* canvas : runtime.Service<ComponentList<Canvas>>().All())
    if (canvas->Enabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
  return runtime.InSearchOrder(roots);
}

int CanvasOrder::IndexOf(const std::vector<Canvas*>& roots, const Canvas* canvas) {
  return static_cast<int>(std::find(roots.begin(), roots.end(), canvas) - roots.begin());
}

std::vector<Graphic*> CanvasOrder::Graphics(const Canvas& root) {
  std::vector<Graphic*> graphics = root.gameObject().GetComponentsInChildren<Graphic>();
  std::erase_if(graphics, [](const Graphic* graphic) { return !graphic->Enabled(); });
  return graphics;
}

}  // namespace Engine::UI
