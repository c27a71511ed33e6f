#pragma once
// Implemented by components that want pointer clicks on their element: a
// press and a release over the same element.
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
