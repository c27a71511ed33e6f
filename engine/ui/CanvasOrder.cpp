/*
 * Decides which root canvases take part and in what order they and their graphics are drawn. The
 * graphics of a root are kept on the canvas itself, next to a stamp summed from three change
 * counters. A later call reuses the list while the stamp matches and rebuilds it otherwise.
 */
#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/core/ComponentList.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

bool CanvasSortKey::DrawnBefore(const CanvasSortKey& a, const CanvasSortKey& b) {
  if (a.overlay != b.overlay) return !a.overlay;  // overlays cover the world
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  // Distance is compared only between two canvases that are not overlays; the farther one comes
  // first, so 20 is drawn before 5.
  if (!a.overlay && a.distance != b.distance) return a.distance > b.distance;
  return a.index < b.index;
}

std::vector<Canvas*> CanvasOrder::RootCanvases() {
  Runtime& runtime = Runtime::Current();
  std::vector<Canvas*> roots;
  for (Canvas* canvas : runtime.Service<ComponentList<Canvas>>().InSearchOrder())
    if (canvas->Enabled() && runtime.IsFoundBySearch(*canvas) && canvas->IsRootCanvas()) roots.push_back(canvas);
  return roots;
}

int CanvasOrder::IndexOf(const std::vector<Canvas*>& roots, const Canvas* canvas) {
  // A canvas that is not among the roots yields roots.size(), one past the last valid index.
  return static_cast<int>(std::find(roots.begin(), roots.end(), canvas) - roots.begin());
}

// The returned reference points at the list kept on the canvas, so a later call for the same root
// may refill it.
const std::vector<Graphic*>& CanvasOrder::Graphics(const Canvas& root) {
  Canvas::DrawnGraphics& drawn = root._drawn;
  const std::uint64_t stamp = Transform::HierarchyChangeCount() + Transform::SiblingMoveCount() + Graphic::ChangeCount();
  // A graphic marked for destruction leaves the branch at once, before its
  // object lets go of it.
  const auto leaving = [](const Graphic* graphic) { return graphic->IsDestroyPending(); };
  if (drawn.known && drawn.stamp == stamp && std::none_of(drawn.inOrder.begin(), drawn.inOrder.end(), leaving))
    return drawn.inOrder;
  drawn.inOrder = root.gameObject().GetComponentsInChildren<Graphic>();
  std::erase_if(drawn.inOrder, [](const Graphic* graphic) { return !graphic->Enabled(); });
  drawn.known = true;
  drawn.stamp = stamp;
  return drawn.inOrder;
}

}  // namespace Engine::UI
