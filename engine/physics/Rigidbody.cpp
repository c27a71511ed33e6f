#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletWorld.h"

namespace Engine {
namespace {
constexpr float SmallestMass = 1e-7f;
}

using PhysicsBackend::ToBullet;
using PhysicsBackend::ToEngine;

Rigidbody::~Rigidbody() {
  if (_proxy != nullptr) _proxy->world->Forget(*this);
}

void Rigidbody::OnEnable() { Runtime::Current().Service<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
  if (_proxy == nullptr) return;
  // Kept for when it comes back.
  _velocity = Velocity();
  _angularVelocity = AngularVelocity();
  _proxy->world->Remove(*this);
}

void Rigidbody::SettingsChanged() {
  if (_proxy != nullptr) _proxy->world->Backend().Refresh(*_proxy);
}

void Rigidbody::SetMass(float mass) {
  _mass = std::max(mass, SmallestMass);
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  _useGravity = useGravity;
  SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  _isKinematic = isKinematic;
  SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
  _drag = drag;
  SettingsChanged();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  _angularDrag = angularDrag;
  SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  _constraints = constraints;
  SettingsChanged();
}

Vector3 Rigidbody::Velocity() const {
  return _proxy != nullptr ? ToEngine(_proxy->body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  _velocity = velocity;
  if (_proxy == nullptr || _isKinematic) return;
  _proxy->body->setLinearVelocity(ToBullet(velocity));
  _proxy->body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
  return _proxy != nullptr ? ToEngine(_proxy->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
  _angularVelocity = radiansPerSecond;
  if (_proxy == nullptr || _isKinematic) return;
  _proxy->body->setAngularVelocity(ToBullet(radiansPerSecond));
  _proxy->body->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (_proxy == nullptr || _isKinematic) return;
  btRigidBody& body = *_proxy->body;
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(ToBullet(force));
      break;
    case ForceMode::Acceleration:
      body.applyCentralForce(ToBullet(force * _mass));
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(ToBullet(force));
      break;
    case ForceMode::VelocityChange:
      body.applyCentralImpulse(ToBullet(force * _mass));
      break;
  }
  body.activate(true);
}

bool Rigidbody::IsSleeping() const {
  return _proxy != nullptr && !_isKinematic && _proxy->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine
