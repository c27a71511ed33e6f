#pragma once
// A sphere collider: a centre and a radius in the object's local space; the
// largest axis of the object's scale scales the radius.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
 public:
  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 center);
  float Radius() const { return _radius; }
  void SetRadius(float radius);

  ColliderShape Shape() const override;

 private:
  Vector3 _center;
  float _radius = 0.5f;
};

}  // namespace Engine
