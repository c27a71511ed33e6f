#pragma once
// The Bullet side of the physics world (private to the physics module).
// Every collider has a query object that rays, overlaps, sweeps and trigger
// tests look at; the simulation sees solid colliders either as static
// obstacles or as parts of their rigid body's compound shape. Query objects
// are in a group no broadphase pair is ever made for, so they cost the
// simulation nothing and the stock kinematic/static pair filtering never
// hides a trigger contact: those are found with exact contact tests.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Bounds.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/physics/bullet/SlotList.h"

namespace Engine {
class Collider;
class GameObject;
class Rigidbody;
class PhysicsWorld;
}  // namespace Engine

namespace Engine::PhysicsBackend {

enum CollisionGroup : int {
  StaticGroup = 1,     // solid colliders without a rigid body
  DynamicGroup = 2,    // simulated rigid bodies
  KinematicGroup = 4,  // rigid bodies moved by their transform
  QueryGroup = 8,      // one per collider, for queries and triggers
};

struct BodyProxy;
struct ColliderProxy;

// Set against a transform's PlacementVersion() when nothing was read of it yet.
constexpr std::uint64_t NotPlacedYet = ~std::uint64_t{0};

// What a trigger's contact test found of one partner, and the placements
// both had then: while neither has moved or changed shape, the answer holds.
struct ContactMemo {
  std::uint64_t partnerSerial = 0;
  ColliderProxy* partner = nullptr;
  std::uint64_t ownPlacement = 0;
  std::uint64_t partnerPlacement = 0;
  bool touching = false;
};

struct ColliderProxy {
  PhysicsWorld* world = nullptr;
  Collider* collider = nullptr;
  const GameObject* object = nullptr;  // the collider's
  std::uint64_t serial = 0;  // order of entering the world
  size_t slot = 0;           // in the world's list of colliders
  std::unique_ptr<btCollisionShape> shape;
  Vector3 center;  // of the shape, in the object's local space
  Vector3 scale;   // the world scale the shape was built for
  btCollisionObject queryObject;
  std::unique_ptr<btCollisionObject> obstacle;  // a solid collider without a rigid body
  BodyProxy* body = nullptr;                    // the rigid body it moves with
  bool solid = false;                           // placed as a solid (not a trigger)
  std::uint64_t queryMark = 0;                  // set by a query that skips it
  std::uint64_t placement = 0;                  // grows whenever its query object moves or changes shape
  // The transform's placement version when SetPose last set its boxes.
  std::uint64_t posedAt = NotPlacedYet;
  std::uint64_t posedInRound = 0;  // the round of trigger contact tests in which SetPose last set it
  std::vector<ContactMemo> contactMemos;        // a trigger's partners at its last contact test, by serial
};

// What a kinematic body's velocities were last worked out from, and what
// they came to: the same transforms and step give the same velocities.
class KinematicState {
 public:
  // Whether working the velocities out again would change nothing, bit for bit.
  bool Holds(const btRigidBody& body, btScalar step) const;
  // `fromRest`: the body stood where it was interpolated from when they were
  // worked out. Bullet works them out from that pose to the one it stands at
  // and then makes the two equal, so only velocities worked out from equal
  // poses come out the same when worked out again.
  void Take(const btRigidBody& body, btScalar step, bool fromRest);

 private:
  bool _taken = false;
  bool _fromRest = false;
  btScalar _step = 0;
  btTransform _world, _interpolation;
  btVector3 _linear, _angular, _interpolationLinear, _interpolationAngular;
};

// Where a kinematic body's box was last worked out from: the same pose
// and compound shape give the same box.
struct BoxState {
  bool taken = false;
  btTransform pose;
  std::uint64_t shapeChanges = 0;
};

// Bullet's world, but a kinematic body that has not moved since the last
// step keeps the velocities that step gave it, and its box where it is,
// instead of working them out again from the same transforms.
class SteppedWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void saveKinematicState(btScalar timeStep) override;
  void updateAabbs() override;
};

struct BodyProxy {
  PhysicsWorld* world = nullptr;
  Rigidbody* rigidbody = nullptr;
  const GameObject* object = nullptr;  // the rigid body's
  size_t slot = 0;  // in the world's list of bodies
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderProxy*> attached;  // every collider moving with the body
  std::vector<ColliderProxy*> parts;     // the solid ones, in compound order
  btTransform written;                   // the pose last exchanged with the transform
  // The placement versions of its transform and of its parts' transforms,
  // summed, when SyncBody last looked: each only grows, so an equal sum
  // means none of them moved.
  std::uint64_t syncedAt = NotPlacedYet;
  bool inWorld = false;
  KinematicState kinematic;
  BoxState boxedAt;
  std::uint64_t shapeChanges = 0;  // grows whenever its compound's parts move or it is built again
};

// Which colliders a query may report.
struct QueryFilter {
  int layerMask = ~0;
  bool hitTriggers = true;
  // Colliders whose proxy carries this mark are skipped; 0 skips none.
  std::uint64_t excludedMark = 0;
  // When set, only colliders whose proxy carries this mark are reported.
  std::uint64_t requiredMark = 0;
  bool Accepts(const btBroadphaseProxy& proxy) const;
};

class BulletWorld {
 public:
  explicit BulletWorld(PhysicsWorld& owner);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Removal that touches only the physics side: the scene may be half destroyed.
  void Discard(Collider& collider);
  // After a change of geometry or scale.
  void RebuildShape(ColliderProxy& proxy);
  // After a change of the trigger flag or of the nearest rigid body.
  void Place(ColliderProxy& proxy);

  void Add(Rigidbody& rigidbody);
  void Remove(Rigidbody& rigidbody);
  void Discard(Rigidbody& rigidbody);
  // After a change of the body's settings or colliders.
  void Refresh(BodyProxy& body);

  void SetGravity(Vector3 gravity);
  // Transforms into the world: poses, scales, re-parented colliders.
  void SyncTransforms();
  // One simulation step, then dynamic bodies write their poses back.
  void Simulate(float deltaTime);
  // Pairs touching now with at least one trigger, in a stable order; the
  // list is rewritten by the next call.
  const std::vector<TriggerContacts::Pair>& TouchingTriggerPairs();

  bool Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter, RaycastHit& hit);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, const QueryFilter& filter);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, const QueryFilter& filter,
                  RaycastHit& hit);

  // SphereCast's answer when it is a collider of `object`, else false: the
  // same hit, from sweeping only the colliders it could meet no later.
  bool SphereCastMeets(const GameObject& object, Vector3 origin, float radius, Vector3 direction, float maxDistance,
                       const QueryFilter& filter, RaycastHit& hit);
  // OverlapSphere's answer for the colliders of one object: whether it lists
  // any, and the entering order of the first it lists.
  bool OverlapSphereLists(const GameObject& object, Vector3 center, float radius, const QueryFilter& filter,
                          std::uint64_t& firstListed);
  // The box around the query boxes of the object's colliders in this world; false when none is.
  bool QueryBox(const GameObject& object, Vector3& min, Vector3& max) const;
  // Grows whenever a query box may have moved, a collider entered or left, or a trigger flag changed.
  std::uint64_t QueryBoxesVersion() const { return _queryBoxesVersion; }

  Bounds BoundsOf(const ColliderProxy& proxy) const;

  // A component's own side of the world, reached through its handle.
  void Place(Collider& collider);
  void RebuildShape(Collider& collider);
  Bounds BoundsOf(const Collider& collider) const;
  Rigidbody* AttachedRigidbody(const Collider& collider) const;
  void Refresh(Rigidbody& rigidbody);
  Vector3 Velocity(const Rigidbody& rigidbody) const;
  void SetVelocity(Rigidbody& rigidbody, Vector3 velocity);
  Vector3 AngularVelocity(const Rigidbody& rigidbody) const;
  void SetAngularVelocity(Rigidbody& rigidbody, Vector3 radiansPerSecond);
  void Push(Rigidbody& rigidbody, Vector3 amount, bool atOnce);
  bool IsSleeping(const Rigidbody& rigidbody) const;

 private:
  // The query objects touching the sphere, in the order they entered the world.
  std::vector<ColliderProxy*> TouchingSphere(Vector3 center, float radius, const QueryFilter& filter);
  template <class Visit>
  void ForEachProxyOf(const GameObject& object, Visit visit) const;
  // Marks with `mark` those of `proxies` that a sphere at `origin` does not
  // touch, as a sweep from there leaves out the touched; false when none is left.
  bool MarkThoseMissedAtStart(const std::vector<ColliderProxy*>& proxies, Vector3 origin, float radius,
                              std::uint64_t mark);
  void Unplace(ColliderProxy& proxy);
  void MarkLeft(Collider& collider);
  void MakeObstacle(ColliderProxy& proxy);
  void SetPose(ColliderProxy& proxy);
  // SetPose of a collider whose transform has not moved since the last.
  void KeepPose(ColliderProxy& proxy);
  void SyncBody(BodyProxy& body);
  BodyProxy* NearestBody(const Collider& collider) const;
  // Place of every collider of this world on the object and below it, in
  // the order a search of its children meets them.
  void PlaceCollidersBelow(const GameObject& object);
  void CountBody(BodyProxy& body, int change);
  // Whether a contact test of the trigger now would give the answers its
  // last one gave, so that they stand without one.
  bool LastContactsHold(const ColliderProxy& trigger) const;
  void TestContacts(ColliderProxy& trigger);

  PhysicsWorld& _owner;
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  SteppedWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
  btEmptyShape _emptyShape;  // a rigid body without solid colliders
  // In order of entering.
  SlotList<ColliderProxy> _colliders;
  SlotList<BodyProxy> _bodies;
  // The rigid bodies and colliders of this world each object holds: a walk
  // over a hierarchy looks at the components only of those holding some,
  // instead of casting every component of every object it passes.
  struct BodiesOn {
    int count = 0;
    BodyProxy* sole = nullptr;  // the one body while it is the only one
  };
  std::unordered_map<const GameObject*, BodiesOn> _bodiesOn;
  // The colliders of each object in this world, so that a query asked of
  // one object reaches them without casting its components.
  std::unordered_map<const GameObject*, std::vector<ColliderProxy*>> _collidersOn;
  std::uint64_t _nextSerial = 0;
  std::uint64_t _lastQueryMark = 0;
  std::uint64_t _queryBoxesVersion = 0;
  // Since the last trigger contact tests: the query objects SetPose set,
  // and whether any entered, left, or changed shape, trigger flag or body.
  std::uint64_t _contactRound = 1;
  std::vector<const ColliderProxy*> _posedThisRound;
  bool _queryObjectsRearranged = true;
  // Reused by every step's trigger contact test.
  std::vector<ColliderProxy*> _partners;
  std::vector<ContactMemo> _freshMemos;
  std::vector<ColliderProxy*> _testedPartners;
  // A touching pair by the colliders' orders of entering, the earlier first.
  struct TouchingPair {
    std::uint64_t firstSerial, secondSerial;
    Collider* first;
    Collider* second;
    bool operator<(const TouchingPair& other) const {
      return firstSerial != other.firstSerial ? firstSerial < other.firstSerial : secondSerial < other.secondSerial;
    }
  };
  std::vector<TouchingPair> _touchingProxies;
  std::vector<TriggerContacts::Pair> _touchingPairs;
  std::vector<ColliderProxy*> _sweepCandidates;  // reused by every query asked of one object
  std::uint64_t _hierarchySeen = 0;  // Transform::HierarchyChangeCount() at the last sync
  bool _placementsStale = true;
};

}  // namespace Engine::PhysicsBackend
