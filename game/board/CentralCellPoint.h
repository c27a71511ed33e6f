#pragma once
// Marks the point on top of a cell where a warrior stands.
#include "engine/core/Component.h"

class CentralCellPoint : public Engine::Component {
 public:
  // Puts the point on the top face of its parent block: (0, half the parent's height scale, 0).
  void PlaceOnTopOfParent();
};
