#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletWorld.h"

namespace Engine {

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : _runtime(runtime), _backend(std::make_unique<PhysicsBackend::BulletWorld>(*this)) {
  _backend->SetGravity(_gravity);
  runtime.Hooks().fixedStep.emplace_back([this](float deltaTime) { Step(deltaTime); });
  // The old scene's objects are about to go: their contacts end silently
  // rather than sending exits to objects that are going too.
  runtime.Hooks().sceneUnloading.emplace_back([this] { _contacts.DropContactsOutside(_runtime.SurvivorScene()); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) { _backend->Add(collider); }

void PhysicsWorld::Remove(Collider& collider) {
  // Out of the world first, so that exit handlers no longer find it in queries.
  _backend->Remove(collider);
  _contacts.EndContactsOf(collider);
}

void PhysicsWorld::Forget(Collider& collider) {
  _backend->Discard(collider);
  _contacts.DropContactsOf(collider);
}

void PhysicsWorld::Add(Rigidbody& body) { _backend->Add(body); }

void PhysicsWorld::Remove(Rigidbody& body) { _backend->Remove(body); }

void PhysicsWorld::Forget(Rigidbody& body) { _backend->Discard(body); }

void PhysicsWorld::Step(float deltaTime) {
  SyncTransforms();
  _backend->Simulate(deltaTime);
  _contacts.Update(_backend->TouchingTriggerPairs());
}

void PhysicsWorld::SyncTransforms() {
  _backend->SyncTransforms();
  _syncedFrame = _runtime.TimeData().frameCount;
}

void PhysicsWorld::PrepareForQuery() {
  if (_syncedFrame != _runtime.TimeData().frameCount) SyncTransforms();
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
  _gravity = gravity;
  _backend->SetGravity(gravity);
}

}  // namespace Engine
