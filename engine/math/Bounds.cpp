/*
 * Tests points against a box, faces included, and builds a box around points by way of its two
 * extreme corners.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

namespace Engine {

bool Bounds::Contains(Vector3 point) const {
  const Vector3 low = Min();
  const Vector3 high = Max();
  return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
         point.z <= high.z;
}

Bounds Bounds::Around(std::span<const Vector3> points) {
  if (points.empty()) return {};
  // Starting from a real point keeps the origin out: x values 2 and 6 give centre 4 and extent 2.
  Vector3 low = points.front();
  Vector3 high = points.front();
  for (const Vector3& p : points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  return FromMinMax(low, high);
}

}  // namespace Engine
