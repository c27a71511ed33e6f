/*
 * The vector operations that need Mathf, and the text output.
 */
#include "engine/math/Vector.h"

#include "engine/math/Mathf.h"

namespace Engine {

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}

Vector3 Vector3::Normalized() const {
  const float m = Magnitude();
  // Too short a vector gives zero rather than a wild direction; Quaternion::LookRotation tests for
  // that.
  return m > 1e-5f ? *this / m : Vector3::Zero();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 delta = target - current;
  const float distance = delta.Magnitude();
  // Returning the target itself avoids overshoot, and a division by zero when already there.
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDistanceDelta;
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  const float sqr = planeNormal.SqrMagnitude();
  if (sqr < Mathf::Epsilon) return v;
  // Dividing by the squared length allows a normal of any length: (1, 3, 0) against (0, 2, 0)
  // loses 6 / 4 * 2 = 3 in y.
  return v - planeNormal * (Dot(v, planeNormal) / sqr);
}

std::ostream& operator<<(std::ostream& os, Vector3 v) { return os << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }

}  // namespace Engine
