#pragma once
// A collider's geometry in its object's local space, before the object's
// scale: what the physics backend builds its shape from.
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, ConvexHull };

  Kind kind = Kind::Box;
  Vector3 center;
  Vector3 size;               // box
  float radius = 0;           // sphere, capsule
  float height = 0;           // capsule, end to end
  int direction = 1;          // capsule axis: 0 = x, 1 = y, 2 = z
  std::vector<Vector3> points;  // convex hull
};

}  // namespace Engine
