/*
 * Stores a box's local centre and size, reports each change through ShapeChanged, and describes
 * itself as a Box shape on request.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

void BoxCollider::SetCenter(Vector3 center) {
  _center = center;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
  _size = size;
  ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = _center;
  shape.size = _size;
  return shape;
}

}  // namespace Engine
