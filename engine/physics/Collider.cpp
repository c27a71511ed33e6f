/*
 * Ties a collider's life to the physics world: enabling adds it, disabling removes it, and changes
 * are passed on only while it has a world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider::~Collider() {
  // The derived part is already destroyed here, so nothing reached from this call may ask for
  // Shape().
  if (_world != nullptr) _world->Forget(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  if (_world != nullptr) _world->PlacementChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return _world != nullptr ? _world->AttachedRigidbody(*this) : nullptr; }

Bounds Collider::GetBounds() const { return _world != nullptr ? _world->BoundsOf(*this) : Bounds{}; }

void Collider::OnEnable() { Runtime::Current().Service<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  if (_world != nullptr) _world->Remove(*this);
}

void Collider::ShapeChanged() {
  if (_world != nullptr) _world->ShapeChanged(*this);
}

}  // namespace Engine
