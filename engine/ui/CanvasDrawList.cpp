/*
 * Takes a snapshot of what each root canvas shows. Every canvas that passes the camera check gets
 * a sort key and one item per graphic, with corners, rectangle and colour computed at the time of
 * the call. The canvases are then sorted back to front, and the keys are dropped. The lists hold
 * plain pointers to canvases, cameras and graphics and own none of them.
 */
#include "engine/ui/CanvasDrawList.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

std::vector<CanvasDrawList> CollectCanvasDrawLists() {
  struct Entry {
    CanvasSortKey key;
    CanvasDrawList list;
  };
  std::vector<Entry> entries;
  const std::vector<Canvas*> roots = CanvasOrder::RootCanvases();
  for (size_t i = 0; i < roots.size(); ++i) {
    Canvas& root = *roots[i];
    Camera* camera = root.EventCamera();
    if (!root.IsOverlay() && camera == nullptr) continue;
    Entry entry;
    const float distance =
        camera != nullptr ? Vector3::Distance(camera->transform().Position(), root.transform().Position()) : 0;
    entry.key = {root.IsOverlay(), root.SortingOrder(), distance, static_cast<int>(i)};
    entry.list.canvas = &root;
    entry.list.camera = camera;
    for (const Graphic* graphic : CanvasOrder::Graphics(root)) {
      const RectTransform& rect = graphic->rectTransform();
      // A graphic without a screen rectangle gets an empty one, so the item is still listed.
      entry.list.items.push_back(
          {graphic, rect.GetWorldCorners(), rect.ScreenRect().value_or(Rect{}), graphic->DrawColor()});
    }
    entries.push_back(std::move(entry));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return CanvasSortKey::DrawnBefore(a.key, b.key); });
  std::vector<CanvasDrawList> lists;
  for (Entry& entry : entries) lists.push_back(std::move(entry.list));
  return lists;
}

}  // namespace Engine::UI
