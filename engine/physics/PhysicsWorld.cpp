/*
 * Stands between the engine's components and the Bullet backend: colliders and bodies enter and
 * leave through it, and the runtime's fixed step drives it. A step syncs transforms, simulates,
 * then hands the touching trigger pairs to the contact tracker. Queries sync at most once per
 * frame on their own, turn their mask and trigger choice into a backend filter, and go on to the
 * backend. The last SphereCastMeets answer is kept and reused until the world's version number
 * moves.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletWorld.h"

namespace Engine {

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : _runtime(runtime), _backend(std::make_unique<PhysicsBackend::BulletWorld>(*this)) {
  // The backend holds its own gravity, so it is given the starting value here and each later one
  // in SetGravity.
  _backend->SetGravity(_gravity);
  // Both hooks capture this object, so it must stay at its address and outlive any call the
  // runtime makes to them.
  runtime.Hooks().fixedStep.emplace_back([this](float deltaTime) { Step(deltaTime); });
  // The old scene's objects are about to go: their contacts end silently
  // rather than sending exits to objects that are going too.
  runtime.Hooks().sceneUnloading.emplace_back([this] { _contacts.DropContactsOutside(_runtime.SurvivorScene()); });
}

// Defined here, where BulletWorld is a complete type, as deleting it through a unique_ptr
// requires.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) { _backend->Add(collider); }

void PhysicsWorld::Remove(Collider& collider) {
  // Out of the world first, so that exit handlers no longer find it in queries.
  _backend->Remove(collider);
  _contacts.EndContactsOf(collider);
}

// The destructor's way out: unlike Remove, it drops the contacts instead of ending them, because
// the collider is already being destroyed.
void PhysicsWorld::Forget(Collider& collider) {
  _backend->Discard(collider);
  _contacts.DropContactsOf(collider);
}

void PhysicsWorld::Add(Rigidbody& body) { _backend->Add(body); }

void PhysicsWorld::Remove(Rigidbody& body) { _backend->Remove(body); }

void PhysicsWorld::Forget(Rigidbody& body) { _backend->Discard(body); }

void PhysicsWorld::Step(float deltaTime) {
  // Comes first so that the simulation starts from where the objects are now, and the trigger
  // pairs are read last so that contacts reflect the positions after the step.
  SyncTransforms();
  _backend->Simulate(deltaTime);
  _contacts.Update(_backend->TouchingTriggerPairs());
}

void PhysicsWorld::SyncTransforms() {
  _backend->SyncTransforms();
  _syncedFrame = _runtime.TimeData().frameCount;
}

void PhysicsWorld::PrepareForQuery() {
  // A step or sync in frame 12 stores 12, so later queries in frame 12 skip the work and the first
  // one in frame 13 does it again. Moves made in between stay unseen unless SyncTransforms is
  // called.
  if (_syncedFrame != _runtime.TimeData().frameCount) SyncTransforms();
}

void PhysicsWorld::PlacementChanged(Collider& collider) { _backend->Place(collider); }

void PhysicsWorld::ShapeChanged(Collider& collider) { _backend->RebuildShape(collider); }

Bounds PhysicsWorld::BoundsOf(const Collider& collider) const { return _backend->BoundsOf(collider); }

Rigidbody* PhysicsWorld::AttachedRigidbody(const Collider& collider) const {
  return _backend->AttachedRigidbody(collider);
}

void PhysicsWorld::SettingsChanged(Rigidbody& body) { _backend->Refresh(body); }

Vector3 PhysicsWorld::Velocity(const Rigidbody& body) const { return _backend->Velocity(body); }

void PhysicsWorld::SetVelocity(Rigidbody& body, Vector3 velocity) { _backend->SetVelocity(body, velocity); }

Vector3 PhysicsWorld::AngularVelocity(const Rigidbody& body) const { return _backend->AngularVelocity(body); }

void PhysicsWorld::SetAngularVelocity(Rigidbody& body, Vector3 radiansPerSecond) {
  _backend->SetAngularVelocity(body, radiansPerSecond);
}

void PhysicsWorld::Push(Rigidbody& body, Vector3 amount, bool atOnce) { _backend->Push(body, amount, atOnce); }

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const { return _backend->IsSleeping(body); }

PhysicsBackend::QueryFilter PhysicsWorld::Filter(int layerMask, QueryTriggerInteraction triggers) const {
  PhysicsBackend::QueryFilter filter;
  filter.layerMask = layerMask;
  // UseGlobal is settled here, so the backend only sees a plain yes or no.
  filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? _queriesHitTriggers
                                                                      : triggers == QueryTriggerInteraction::Collide;
  return filter;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                           RaycastHit& hit) {
  PrepareForQuery();
  return _backend->Raycast(ray, maxDistance, Filter(layerMask, triggers), hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
  PrepareForQuery();
  return _backend->RaycastAll(ray, maxDistance, Filter(layerMask, triggers));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
  PrepareForQuery();
  return _backend->OverlapSphere(center, radius, Filter(layerMask, triggers));
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, RaycastHit& hit) {
  PrepareForQuery();
  return _backend->SphereCast(origin, radius, direction, maxDistance, Filter(layerMask, triggers), hit);
}

bool PhysicsWorld::SphereCastMeets(const GameObject& object, Vector3 origin, float radius, Vector3 direction,
                                   float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                                   RaycastHit& hit) {
  // Must come before the comparison: it also syncs the transforms, so a move made since the last
  // sync can show in the version and rule out the kept answer.
  const std::uint64_t version = QueryBoxesVersion();
  const PhysicsBackend::QueryFilter filter = Filter(layerMask, triggers);
  SphereCastAnswer& last = _lastSphereCast;
  // Compares the resolved trigger flag, not the enum, so changing the global setting under
  // UseGlobal causes a new sweep, while UseGlobal and Collide share an answer when the setting is
  // true.
  const bool asked = last.version == version && last.object == &object && last.origin == origin &&
                     last.direction == direction && last.radius == radius && last.maxDistance == maxDistance &&
                     last.layerMask == layerMask && last.hitTriggers == filter.hitTriggers;
  if (!asked) {
    // Starts from no hit and an empty result, so nothing of the previous question survives into
    // this one. A miss is kept as well and saves repeated sweeps just as a hit does.
    last = {&object, origin, direction, radius, maxDistance, layerMask, filter.hitTriggers, version, false, {}};
    last.met = _backend->SphereCastMeets(object, origin, radius, direction, maxDistance, filter, last.hit);
  }
  // On a miss the caller's hit is left untouched, whether the answer is new or kept.
  if (last.met) hit = last.hit;
  return last.met;
}

bool PhysicsWorld::OverlapSphereLists(const GameObject& object, Vector3 center, float radius, int layerMask,
                                      QueryTriggerInteraction triggers, std::uint64_t& firstListed) {
  PrepareForQuery();
  return _backend->OverlapSphereLists(object, center, radius, Filter(layerMask, triggers), firstListed);
}

bool PhysicsWorld::QueryBox(const GameObject& object, Vector3& min, Vector3& max) {
  PrepareForQuery();
  return _backend->QueryBox(object, min, max);
}

std::uint64_t PhysicsWorld::QueryBoxesVersion() {
  PrepareForQuery();
  // The sum moves when either count grows, so a layer change makes kept answers stale even if no
  // box moved. Only equality with an earlier value means anything, not the size of the difference.
  return _backend->QueryBoxesVersion() + GameObject::LayerChangeCount();
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
  _gravity = gravity;
  _backend->SetGravity(gravity);
}

}  // namespace Engine
