#pragma once
// The physics world of the running scenes, an engine service: it steps the
// simulation in every fixed step and then reports trigger contacts. Loading a
// scene ends the old scene's contacts without messages; its colliders leave
// the world with their objects. Reach it through Runtime::Service<PhysicsWorld>().
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerContacts.h"

namespace Engine {

class Runtime;
class Collider;
class GameObject;
class Rigidbody;
namespace PhysicsBackend {
class BulletWorld;
struct QueryFilter;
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

  // What the components in the world ask of it; they never see the backend.
  void PlacementChanged(Collider& collider);  // the trigger flag changed
  void ShapeChanged(Collider& collider);
  Bounds BoundsOf(const Collider& collider) const;
  Rigidbody* AttachedRigidbody(const Collider& collider) const;
  void SettingsChanged(Rigidbody& body);
  Vector3 Velocity(const Rigidbody& body) const;
  void SetVelocity(Rigidbody& body, Vector3 velocity);
  Vector3 AngularVelocity(const Rigidbody& body) const;
  void SetAngularVelocity(Rigidbody& body, Vector3 radiansPerSecond);
  // A force spread over the next step, or an impulse at once.
  void Push(Rigidbody& body, Vector3 amount, bool atOnce);
  bool IsSleeping(const Rigidbody& body) const;

  // The queries of Physics, on this world brought up to date.
  bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers, RaycastHit& hit);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                  QueryTriggerInteraction triggers, RaycastHit& hit);
  bool SphereCastMeets(const GameObject& object, Vector3 origin, float radius, Vector3 direction, float maxDistance,
                       int layerMask, QueryTriggerInteraction triggers, RaycastHit& hit);
  bool OverlapSphereLists(const GameObject& object, Vector3 center, float radius, int layerMask,
                          QueryTriggerInteraction triggers, std::uint64_t& firstListed);
  bool QueryBox(const GameObject& object, Vector3& min, Vector3& max);
  std::uint64_t QueryBoxesVersion();

  // One fixed step: transforms in, simulation, poses out, trigger contacts.
  void Step(float deltaTime);
  void SyncTransforms();

  Vector3 Gravity() const { return _gravity; }
  void SetGravity(Vector3 gravity);
  bool QueriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hitTriggers) { _queriesHitTriggers = hitTriggers; }

  const TriggerContacts& Contacts() const { return _contacts; }

 private:
  // Brings transforms in unless this frame already did.
  void PrepareForQuery();
  PhysicsBackend::QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers) const;

  // The last question SphereCastMeets answered and its answer. A warrior's
  // tree asks the same one twice a frame; while nothing a query sees has
  // changed since (QueryBoxesVersion), the answer is the same.
  struct SphereCastAnswer {
    const GameObject* object = nullptr;
    Vector3 origin, direction;
    float radius = 0, maxDistance = 0;
    int layerMask = 0;
    bool hitTriggers = false;
    std::uint64_t version = ~std::uint64_t{0};
    bool met = false;
    RaycastHit hit;
  };

  Runtime& _runtime;
  std::unique_ptr<PhysicsBackend::BulletWorld> _backend;
  TriggerContacts _contacts;
  std::uint64_t _syncedFrame = ~std::uint64_t{0};
  Vector3 _gravity{0, -9.81f, 0};
  bool _queriesHitTriggers = true;
  SphereCastAnswer _lastSphereCast;
};

}  // namespace Engine
