/*
 * Stores a capsule's local geometry, reports each change through ShapeChanged and hands the values
 * out as a Capsule shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Exceptions.h"

namespace Engine {

void CapsuleCollider::SetCenter(Vector3 center) {
  _center = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  _height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  // Checked before anything is stored, so a rejected axis leaves the collider and its shape in the
  // world as they were.
  if (direction < 0 || direction > 2) throw ArgumentOutOfRangeException("A capsule's direction is 0, 1 or 2");
  _direction = direction;
  ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.center = _center;
  shape.radius = _radius;
  shape.height = _height;
  shape.direction = _direction;
  return shape;
}

}  // namespace Engine
