#pragma once
// Base of the physics shapes on an object. While it is enabled on an active
// object it is in the physics world: queries find it, triggers report its
// contacts, and it follows its object's transform (and scale) every step.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;
namespace PhysicsBackend {
struct ColliderProxy;
class BulletWorld;
}  // namespace PhysicsBackend

class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  // The rigid body it moves with: the nearest one on its object or an ancestor.
  Rigidbody* AttachedRigidbody() const;
  // Grows whenever a collider's rigid body may have changed (in any world):
  // while it stays the same, so does every collider's AttachedRigidbody().
  static std::uint64_t AttachedRigidbodyChangeCount() { return attachedRigidbodyChanges; }
  // World-space box around the collider; empty while it is out of the world.
  Bounds GetBounds() const;
  bool IsInPhysicsWorld() const { return _proxy != nullptr; }

  // The geometry in local space; the backend applies the object's scale.
  virtual ColliderShape Shape() const = 0;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // Subclasses call this after changing their geometry.
  void ShapeChanged();

 private:
  // The backend hands out the handle when the collider enters its world and takes it back when it leaves.
  friend class PhysicsBackend::BulletWorld;

  inline static std::uint64_t attachedRigidbodyChanges = 0;
  PhysicsWorld* _world = nullptr;
  PhysicsBackend::ColliderProxy* _proxy = nullptr;
  bool _isTrigger = false;
};

}  // namespace Engine
