#pragma once
// Queries against the physics world of the running engine: rays, sphere
// overlaps and sphere sweeps, filtered by layer mask and trigger flag.
// Queries see the transforms as of the last physics step or, in a frame
// without a step, as of the first query of the frame (SyncTransforms forces it).
#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;
class GameObject;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << Layers::IgnoreRaycast;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The nearest collider along the ray. A collider that contains the origin is not hit.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders that really touch the sphere (not just its box), in the order
  // they entered the world.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The first collider a sphere meets when moved along `direction`. Colliders
  // the sphere already touches at its start are not reported.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // False when a SphereCast from `origin` with `radius` cannot report any
  // collider of `object`: each of them lies wholly inside the sphere at its
  // start (so the cast skips it) or is out of the world. True when it might.
  static bool SphereCastMayReach(const GameObject& object, Vector3 origin, float radius);

  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
  // What UseGlobal means; true unless changed.
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hitTriggers);
  // Brings the world up to date with every transform now.
  static void SyncTransforms();
};

}  // namespace Engine
