#pragma once
// A box collider: a centre and a size in the object's local space.
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
 public:
  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 center);
  Vector3 Size() const { return _size; }
  void SetSize(Vector3 size);

  ColliderShape Shape() const override;

 private:
  Vector3 _center;
  Vector3 _size = Vector3::One();
};

}  // namespace Engine
