/*
 * Keeps a point list, reports its replacement through ShapeChanged and hands out a copy as a
 * ConvexHull shape.
 */
#include "engine/physics/MeshCollider.h"

namespace Engine {

void MeshCollider::SetPoints(std::vector<Vector3> points) {
  _points = std::move(points);
  ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::ConvexHull;
  shape.points = _points;
  return shape;
}

}  // namespace Engine
