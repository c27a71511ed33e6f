#pragma once
// Builds the Bullet shape of a collider's geometry at a given world scale
// (private to the physics module).
#include <memory>

#include "engine/physics/ColliderShape.h"

class btCollisionShape;

namespace Engine::PhysicsBackend {

class ShapeFactory {
 public:
  // `scale` is the object's world scale; negative axes mirror hull points.
  static std::unique_ptr<btCollisionShape> Build(const ColliderShape& shape, Vector3 scale);
};

}  // namespace Engine::PhysicsBackend
