#pragma once
// A capsule collider: a centre, a radius, an end-to-end height and the local
// axis it lies along (0 = x, 1 = y, 2 = z).
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
 public:
  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 center);
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);
  int Direction() const { return _direction; }
  // Raises ArgumentOutOfRangeException for an axis other than 0, 1 or 2.
  void SetDirection(int direction);

  ColliderShape Shape() const override;

 private:
  Vector3 _center;
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

}  // namespace Engine
