#pragma once
// Turns the pointer into interface events: a press and a release over the
// same element become a click for it, delivered before the per-frame ticks.
// It is an engine service, made with the first canvas, raycaster or button.
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace Engine {
class Runtime;
}

namespace Engine::UI {

class EventSystem {
 public:
  explicit EventSystem(Runtime& runtime);
  static EventSystem& Current();

  // Every raycaster's hits, topmost first: overlay canvases above the
  // others, then higher sorting orders, then nearer hits, then later
  // canvases, and within a canvas the later-drawn graphic.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
  bool IsPointerOverUI() const;
  const PointerEventData& Pointer() const { return _pointer; }

  // Runs once a frame, after the pointer was read.
  void Process();

 private:
  void Press();
  void Release();

  PointerEventData _pointer;
};

}  // namespace Engine::UI
