#pragma once
// The physics world of the running scenes, an engine service: it steps the
// simulation in every fixed step and then reports trigger contacts. Loading a
// scene ends the old scene's contacts without messages; its colliders leave
// the world with their objects. Reach it through Runtime::Service<PhysicsWorld>().
#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/physics/TriggerContacts.h"

namespace Engine {

class Runtime;
class Collider;
class Rigidbody;
namespace PhysicsBackend {
class BulletWorld;
}

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Colliders and rigid bodies enter on enable and leave on disable.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // Out of the world without any message and without reading the scene,
  // which may be half destroyed (the engine is shutting down).
  void Forget(Collider& collider);
  void Forget(Rigidbody& body);

  // One fixed step: transforms in, simulation, poses out, trigger contacts.
  void Step(float deltaTime);
  void SyncTransforms();

  Vector3 Gravity() const { return _gravity; }
  void SetGravity(Vector3 gravity);
  bool QueriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hitTriggers) { _queriesHitTriggers = hitTriggers; }

  const TriggerContacts& Contacts() const { return _contacts; }
  // The backend, for the physics module's own classes.
  PhysicsBackend::BulletWorld& Backend() { return *_backend; }
  // Brings transforms in unless this frame already did.
  void PrepareForQuery();

 private:
  Runtime& _runtime;
  std::unique_ptr<PhysicsBackend::BulletWorld> _backend;
  TriggerContacts _contacts;
  std::uint64_t _syncedFrame = ~std::uint64_t{0};
  Vector3 _gravity{0, -9.81f, 0};
  bool _queriesHitTriggers = true;
};

}  // namespace Engine
