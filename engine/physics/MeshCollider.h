#pragma once
// A convex collider: the convex hull of a point list in the object's local
// space (usually a mesh's vertices). Without points it touches nothing.
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class MeshCollider : public Collider {
 public:
  const std::vector<Vector3>& Points() const { return _points; }
  void SetPoints(std::vector<Vector3> points);

  ColliderShape Shape() const override;

 private:
  std::vector<Vector3> _points;
};

}  // namespace Engine
