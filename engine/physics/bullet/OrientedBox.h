#pragma once
// The box a shape reports around itself in its own frame, margin included,
// carried to where the shape stands (private to the physics module). The
// shape lies inside it however it is turned, whereas the world-aligned box
// around a turned shape is loose: a swinging blade's reaches far beyond the
// blade at every angle but the square ones.
#include <btBulletCollisionCommon.h>

namespace Engine::PhysicsBackend {

class OrientedBox {
 public:
  // The box of the object's shape at the object's pose.
  explicit OrientedBox(const btCollisionObject& object);

  // True when some plane keeps the two boxes more than `gap` apart, and so
  // the shapes inside them too. Tells nothing either way otherwise.
  bool SurelyApartFrom(const OrientedBox& other, btScalar gap) const;

 private:
  btVector3 _center;
  btMatrix3x3 _axes;  // its own axes in the world, as columns
  btVector3 _half;
};

}  // namespace Engine::PhysicsBackend
