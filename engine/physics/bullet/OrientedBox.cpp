#include "engine/physics/bullet/OrientedBox.h"

#include <cmath>

namespace Engine::PhysicsBackend {
namespace {

// An edge of one box nearly parallel to an edge of the other gives no
// usable axis: both sides of its test shrink to rounding noise.
constexpr btScalar ParallelEdgesBelow = 1e-3f;  // squared sine of their angle

}  // namespace

OrientedBox::OrientedBox(const btCollisionObject& object) {
  btVector3 min, max;
  object.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
  const btTransform& pose = object.getWorldTransform();
  _center = pose * ((min + max) * btScalar(0.5));
  _axes = pose.getBasis();
  _half = (max - min) * btScalar(0.5);
}

// The separating-axis test of two boxes, in this box's frame: its three
// axes, the other's three and the nine crossings of an edge of each. On a
// unit axis the boxes are apart by the distance between their centres'
// shadows less both half-widths; a crossing's axis is left unit-less and
// its gap scaled by its length instead.
bool OrientedBox::SurelyApartFrom(const OrientedBox& other, btScalar gap) const {
  const btMatrix3x3 turn = _axes.transposeTimes(other._axes);  // [i][j]: own axis i along the other's axis j
  btMatrix3x3 size;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) size[i][j] = std::fabs(turn[i][j]);
  const btVector3 offset = (other._center - _center) * _axes;  // in this box's frame
  const btVector3& a = _half;
  const btVector3& b = other._half;

  for (int i = 0; i < 3; ++i) {
    const btScalar reach = a[i] + b[0] * size[i][0] + b[1] * size[i][1] + b[2] * size[i][2];
    if (std::fabs(offset[i]) > reach + gap) return true;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar reach = a[0] * size[0][j] + a[1] * size[1][j] + a[2] * size[2][j] + b[j];
    const btScalar shadow = offset[0] * turn[0][j] + offset[1] * turn[1][j] + offset[2] * turn[2][j];
    if (std::fabs(shadow) > reach + gap) return true;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const btScalar sineSquared = btScalar(1) - turn[i][j] * turn[i][j];
      if (sineSquared < ParallelEdgesBelow) continue;
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar reach = a[i1] * size[i2][j] + a[i2] * size[i1][j] + b[j1] * size[i][j2] + b[j2] * size[i][j1];
      const btScalar shadow = offset[i2] * turn[i1][j] - offset[i1] * turn[i2][j];
      if (std::fabs(shadow) > reach + gap * std::sqrt(sineSquared)) return true;
    }
  }
  return false;
}

}  // namespace Engine::PhysicsBackend
