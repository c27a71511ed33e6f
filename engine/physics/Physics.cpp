#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BulletWorld.h"

namespace Engine {
namespace {

PhysicsWorld& World() { return Runtime::Current().Service<PhysicsWorld>(); }

// The world, brought up to date for a query.
PhysicsBackend::BulletWorld& QueryWorld() {
  PhysicsWorld& world = World();
  world.PrepareForQuery();
  return world.Backend();
}

PhysicsBackend::QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers) {
  PhysicsBackend::QueryFilter filter;
  filter.layerMask = layerMask;
  filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? World().QueriesHitTriggers()
                                                                      : triggers == QueryTriggerInteraction::Collide;
  return filter;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return QueryWorld().Raycast(ray, maxDistance, Filter(layerMask, triggers), hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return QueryWorld().RaycastAll(ray, maxDistance, Filter(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return QueryWorld().OverlapSphere(center, radius, Filter(layerMask, triggers));
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
  return QueryWorld().SphereCast(origin, radius, direction, maxDistance, Filter(layerMask, triggers), hit);
}

bool Physics::SphereCastMayReach(const GameObject& object, Vector3 origin, float radius) {
  return radius >= 0 && QueryWorld().AnyColliderOutsideSphere(object, origin, radius);
}

Vector3 Physics::Gravity() { return World().Gravity(); }

void Physics::SetGravity(Vector3 gravity) { World().SetGravity(gravity); }

bool Physics::QueriesHitTriggers() { return World().QueriesHitTriggers(); }

void Physics::SetQueriesHitTriggers(bool hitTriggers) { World().SetQueriesHitTriggers(hitTriggers); }

void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace Engine
