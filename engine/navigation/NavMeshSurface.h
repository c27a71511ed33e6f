#pragma once
// Walkable ground: the upward faces of its box become the navigation mesh.
#include "engine/navigation/NavMeshVolume.h"

namespace Engine {

class NavMeshSurface : public NavMeshVolume {};

}  // namespace Engine
