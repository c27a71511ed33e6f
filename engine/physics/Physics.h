#pragma once
// Queries against the physics world of the running engine: rays, sphere
// overlaps and sphere sweeps, filtered by layer mask and trigger flag.
// Queries see the transforms as of the last physics step or, in a frame
// without a step, as of the first query of the frame (SyncTransforms forces it).
#include <algorithm>
#include <cstdint>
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

  // Whether SphereCast with the same arguments would report a collider of
  // `object`, with the same hit; it never sweeps past what lies beyond it.
  static bool SphereCastMeets(const GameObject& object, Vector3 origin, float radius, Vector3 direction,
                              RaycastHit& hit, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // What OverlapSphere would say of the colliders of one object, without
  // listing the rest of the world: whether it lists any of them, and if so
  // `firstListed`, which orders objects as the first of theirs stands in its list.
  static bool OverlapSphereLists(const GameObject& object, Vector3 center, float radius, std::uint64_t& firstListed,
                                 int layerMask = AllLayers,
                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The corners of the box around the boxes the queries test the object's
  // colliders by; false when none of them is in the world.
  static bool QueryBox(const GameObject& object, Vector3& min, Vector3& max);
  // Changes whenever a query box may have moved, a collider entered or left
  // the world, or a layer or trigger flag changed: boxes and answers kept
  // since are known to be stale.
  static std::uint64_t QueryBoxesVersion();
  // False when no overlap of the sphere can list a collider lying in the box
  // `min`..`max`: a contact is only ever found within far less than the margin.
  static bool SphereMayTouchBox(Vector3 min, Vector3 max, Vector3 center, float radius) {
    constexpr float Margin = 0.05f;
    const float dx = std::max({min.x - center.x, center.x - max.x, 0.0f});
    const float dy = std::max({min.y - center.y, center.y - max.y, 0.0f});
    const float dz = std::max({min.z - center.z, center.z - max.z, 0.0f});
    return dx * dx + dy * dy + dz * dz <= (radius + Margin) * (radius + Margin);
  }

  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
  // What UseGlobal means; true unless changed.
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hitTriggers);
  // Brings the world up to date with every transform now.
  static void SyncTransforms();
};

}  // namespace Engine
