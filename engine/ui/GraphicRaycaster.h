#pragma once
// The ray tester of one canvas: finds the graphics drawn on it under a screen
// point. A canvas takes part in pointer events only when it carries one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class Canvas;

class GraphicRaycaster : public Component {
 public:
  // Appends the hit graphics whose nearest canvas is this one, topmost first.
  // Skipped: inactive or disabled graphics, graphics that are no raycast
  // target, and those under a canvas group that does not block raycasts.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

  void Awake() override;

 private:
  friend class Listed<GraphicRaycaster>;
  Listed<GraphicRaycaster>& Listing() { return _listing; }

  Listed<GraphicRaycaster> _listing{*this};  // a press looks among the raycasters, not through the scenes
};

}  // namespace Engine::UI
