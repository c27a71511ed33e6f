#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletWorld.h"

namespace Engine {

Collider::~Collider() {
  if (_proxy != nullptr) _proxy->world->Forget(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  if (_proxy != nullptr) _proxy->world->Backend().Place(*_proxy);
}

Rigidbody* Collider::AttachedRigidbody() const {
  return _proxy != nullptr && _proxy->body != nullptr ? _proxy->body->rigidbody : nullptr;
}

Bounds Collider::GetBounds() const {
  return _proxy != nullptr ? _proxy->world->Backend().BoundsOf(*_proxy) : Bounds{};
}

void Collider::OnEnable() { Runtime::Current().Service<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  if (_proxy != nullptr) _proxy->world->Remove(*this);
}

void Collider::ShapeChanged() {
  if (_proxy != nullptr) _proxy->world->Backend().RebuildShape(*_proxy);
}

}  // namespace Engine
