#pragma once
// An axis-aligned box given by its centre and half size: a collider's or a
// mesh's extent.
#include <span>

#include "engine/math/Vector.h"

namespace Engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size on each axis

  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  bool Contains(Vector3 point) const;
  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  // The smallest box around the points; an empty box at the origin for none.
  static Bounds Around(std::span<const Vector3> points);
};

}  // namespace Engine
