/*
 * Describes a sphere in local space; setters store their value before announcing it, because the
 * rebuild reads Shape() again.
 */
#include "engine/physics/SphereCollider.h"

namespace Engine {

void SphereCollider::SetCenter(Vector3 center) {
  _center = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.center = _center;
  shape.radius = _radius;
  return shape;
}

}  // namespace Engine
