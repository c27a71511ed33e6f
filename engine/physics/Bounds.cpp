/*
 * Point and overlap tests on axis-aligned boxes, made axis by axis with inclusive limits, so boxes
 * that only share a face still count as intersecting.
 */
#include "engine/physics/Bounds.h"

namespace Engine {

bool Bounds::Contains(Vector3 point) const {
  const Vector3 lo = Min(), hi = Max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
         point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 lo = Min(), hi = Max(), otherLo = other.Min(), otherHi = other.Max();
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
         hi.z >= otherLo.z;
}

}  // namespace Engine
