#pragma once
// What the event system knows of the pointer: where it is, where it was
// pressed, and what it was pressed on.
#include "engine/core/Object.h"
#include "engine/ui/RaycastResult.h"

namespace Engine::UI {

struct PointerEventData {
  Vector2 position;
  Vector2 pressPosition;
  Ref<GameObject> pointerPress;  // the object that will take the click
  RaycastResult pointerCurrentRaycast;
};

}  // namespace Engine::UI
