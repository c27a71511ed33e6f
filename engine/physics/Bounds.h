#pragma once
// An axis-aligned box in world space (a collider's extent).
#include "engine/math/Vector.h"

namespace Engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
};

}  // namespace Engine
