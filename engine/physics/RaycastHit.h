#pragma once
// What a ray or a sweep touched. Valid for the frame of the query: keep a
// Ref to the collider to hold on to it longer.
#include "engine/math/Vector.h"

namespace Engine {

class Collider;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;
};

}  // namespace Engine
