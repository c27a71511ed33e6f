/*
 * Static front for the physics world of the current Runtime: each call fetches that world and
 * passes its arguments on, and no state is kept here. Queries bring the transforms up to date
 * inside the world when the frame still needs it, while the gravity and trigger settings go
 * straight through.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Fetched on every call rather than kept, so the calls follow whichever Runtime is current.
PhysicsWorld& World() { return Runtime::Current().Service<PhysicsWorld>(); }

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The world takes its output last, so the hit moves behind the filter arguments here and in the
  // sphere casts.
  return World().Raycast(ray, maxDistance, layerMask, triggers, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return World().RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return World().OverlapSphere(center, radius, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
  return World().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, hit);
}

bool Physics::SphereCastMeets(const GameObject& object, Vector3 origin, float radius, Vector3 direction,
                              RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return World().SphereCastMeets(object, origin, radius, direction, maxDistance, layerMask, triggers, hit);
}

bool Physics::OverlapSphereLists(const GameObject& object, Vector3 center, float radius, std::uint64_t& firstListed,
                                 int layerMask, QueryTriggerInteraction triggers) {
  return World().OverlapSphereLists(object, center, radius, layerMask, triggers, firstListed);
}

bool Physics::QueryBox(const GameObject& object, Vector3& min, Vector3& max) {
  return World().QueryBox(object, min, max);
}

// More than a plain read: asking may first sync the transforms, so that moves made since the last
// sync are counted.
std::uint64_t Physics::QueryBoxesVersion() { return World().QueryBoxesVersion(); }

Vector3 Physics::Gravity() { return World().Gravity(); }

void Physics::SetGravity(Vector3 gravity) { World().SetGravity(gravity); }

bool Physics::QueriesHitTriggers() { return World().QueriesHitTriggers(); }

// Changes only queries that pass UseGlobal; Ignore and Collide decide for themselves.
void Physics::SetQueriesHitTriggers(bool hitTriggers) { World().SetQueriesHitTriggers(hitTriggers); }

// Needed when an object moves after the frame's step or first query and a later query in that
// frame must see it.
void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace Engine
