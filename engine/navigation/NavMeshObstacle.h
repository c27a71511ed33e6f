#pragma once
// A static obstacle: agents walk around its box, and its top is not walkable.
#include "engine/navigation/NavMeshVolume.h"

namespace Engine {

class NavMeshObstacle : public NavMeshVolume {};

}  // namespace Engine
