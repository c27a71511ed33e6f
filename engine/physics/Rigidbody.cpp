/*
 * Holds a body's settings and velocities and passes them to the physics world while the body is in
 * it. Setters store their value before telling the world, which reads the settings back from here,
 * so one changed while out of the world applies on entry. Velocities come from the world while the
 * body is in it, and otherwise from the stored copies.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {
// Bullet treats a mass of zero as immovable, so a dynamic body must keep some mass.
constexpr float SmallestMass = 1e-7f;
}

Rigidbody::~Rigidbody() {
  if (_world != nullptr) _world->Forget(*this);
}

void Rigidbody::OnEnable() { Runtime::Current().Service<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
  if (_world == nullptr) return;
  // Kept for when it comes back.
  _velocity = Velocity();
  _angularVelocity = AngularVelocity();
  // Comes last: removal clears _world, after which Velocity() would return the old stored copy.
  _world->Remove(*this);
}

void Rigidbody::SettingsChanged() {
  if (_world != nullptr) _world->SettingsChanged(*this);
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

Vector3 Rigidbody::Velocity() const { return _world != nullptr ? _world->Velocity(*this) : _velocity; }

void Rigidbody::SetVelocity(Vector3 velocity) {
  _velocity = velocity;
  if (_world != nullptr && !_isKinematic) _world->SetVelocity(*this, velocity);
}

Vector3 Rigidbody::AngularVelocity() const {
  return _world != nullptr ? _world->AngularVelocity(*this) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
  _angularVelocity = radiansPerSecond;
  if (_world != nullptr && !_isKinematic) _world->SetAngularVelocity(*this, radiansPerSecond);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (_world == nullptr || _isKinematic) return;
  const bool ignoringMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  // The simulation divides by mass, so multiplying first cancels it: an acceleration of 5 on a
  // mass of 2 is pushed as 10.
  _world->Push(*this, ignoringMass ? force * _mass : force, atOnce);
}

bool Rigidbody::IsSleeping() const { return _world != nullptr && !_isKinematic && _world->IsSleeping(*this); }

}  // namespace Engine
