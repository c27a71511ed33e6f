#include "engine/physics/bullet/BulletWorld.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/OrientedBox.h"
#include "engine/physics/bullet/ShapeFactory.h"

namespace Engine::PhysicsBackend {
namespace {

// Shapes closer than this count as touching (float noise on exact contact).
constexpr float ContactTolerance = 1e-4f;
// An "unlimited" query reaches this far; longer segments lose precision in Bullet's fractions.
constexpr float LongestQuery = 1e4f;

ColliderProxy& ProxyOf(const btCollisionObject& object) {
  return *static_cast<ColliderProxy*>(object.getUserPointer());
}

ColliderProxy& ProxyOf(const btBroadphaseProxy& proxy) {
  return ProxyOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

bool IsQueryObject(const btBroadphaseProxy& proxy) { return (proxy.m_collisionFilterGroup & QueryGroup) != 0; }

btTransform ObjectPose(const Transform& transform) { return Pose(transform.Position(), transform.Rotation()); }

btTransform ColliderPose(const ColliderProxy& proxy) {
  const Transform& transform = proxy.collider->transform();
  return Pose(transform.TransformPoint(proxy.center), transform.Rotation());
}

bool SamePose(const btTransform& a, const btTransform& b) {
  constexpr float Tolerance = 1e-6f;
  return (a.getOrigin() - b.getOrigin()).length2() < Tolerance * Tolerance &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < Tolerance;
}

bool SameScale(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-12f; }

float Damping(float drag) { return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f); }

btVector3 Freedom(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
  return {HasConstraint(constraints, x) ? 0.0f : 1.0f, HasConstraint(constraints, y) ? 0.0f : 1.0f,
          HasConstraint(constraints, z) ? 0.0f : 1.0f};
}

template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : ClosestRayResultCallback(from, to), _filter(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(*proxy); }
  const QueryFilter& _filter;
};

struct AllRayHits : btCollisionWorld::AllHitsRayResultCallback {
  AllRayHits(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : AllHitsRayResultCallback(from, to), _filter(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(*proxy); }
  const QueryFilter& _filter;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
  ClosestSweep(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : ClosestConvexResultCallback(from, to), _filter(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(*proxy); }
  const QueryFilter& _filter;
};

bool BoxInsideSphere(const btBroadphaseProxy& proxy, const btVector3& center, float radiusSquared) {
  // The farthest corner from the centre, axis by axis.
  btVector3 far;
  for (int axis = 0; axis < 3; ++axis)
    far[axis] = std::max(std::fabs(proxy.m_aabbMin[axis] - center[axis]), std::fabs(proxy.m_aabbMax[axis] - center[axis]));
  return far.length2() <= radiusSquared;
}

// Collects the query objects that really touch one object (contact points at
// zero distance or closer, not bounding boxes).
class TouchCollector : public btCollisionWorld::ContactResultCallback {
 public:
  // The touched ones go to `sink`, which the caller may reuse from query to query.
  TouchCollector(const btCollisionObject& probe, std::vector<ColliderProxy*>& sink) : touched(sink), _probe(probe) {
    m_closestDistanceThreshold = ContactTolerance;
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper* second, int, int) override {
    if (point.getDistance() > ContactTolerance) return 0;
    const btCollisionObject* other =
        first->getCollisionObject() == &_probe ? second->getCollisionObject() : first->getCollisionObject();
    ColliderProxy* proxy = &ProxyOf(*other);
    if (std::find(touched.begin(), touched.end(), proxy) == touched.end()) touched.push_back(proxy);
    return 0;
  }
  // Sorted by the order of entering the world, so results do not depend on tree layout.
  void SortBySerial() {
    std::sort(touched.begin(), touched.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; });
  }
  // needsCollision is const in Bullet's interface, yet a sure touch is known there.
  std::vector<ColliderProxy*>& touched;

 private:
  const btCollisionObject& _probe;
};

// Whether one pair touches, decided as the world's contact test decides it
// for each pair it meets: the same algorithm, a closest-point threshold of 0,
// and a touch at zero distance or closer.
struct PairTouch : btCollisionWorld::ContactResultCallback {
  PairTouch() { m_closestDistanceThreshold = 0; }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    touched = touched || point.getDistance() <= ContactTolerance;
    return 0;
  }
  bool touched = false;
};

// A sphere that tells of one collider at a time whether it touches it,
// exactly as a sphere overlap of the whole world would. Only a collider whose
// box crosses the sphere's surface needs asking: the overlap always reaches it.
class SphereProbe {
 public:
  SphereProbe(Vector3 center, float radius) : _shape(radius) {
    _object.setCollisionShape(&_shape);
    _object.setWorldTransform(Pose(center));
  }
  bool Touches(btCollisionWorld& world, ColliderProxy& proxy) {
    PairTouch touch;
    world.contactPairTest(&_object, &proxy.queryObject, touch);
    return touch.touched;
  }

 private:
  btSphereShape _shape;
  btCollisionObject _object;
};

// Colliders touching a sphere. One whose whole box lies inside the sphere
// touches it for sure and needs no contact test: with the large radii of
// target searches that is most of them.
class SphereTouches : public TouchCollector {
 public:
  SphereTouches(const btCollisionObject& probe, std::vector<ColliderProxy*>& sink, btVector3 center, float radius,
                const QueryFilter& filter)
      : TouchCollector(probe, sink), _center(center), _radiusSquared(radius * radius), _filter(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!_filter.Accepts(*proxy)) return false;
    if (!BoxInsideSphere(*proxy, _center, _radiusSquared)) return true;
    touched.push_back(&ProxyOf(*proxy));
    return false;
  }

 private:
  btVector3 _center;
  float _radiusSquared;
  const QueryFilter& _filter;
};

// A shape lies inside the box its shape reports at a pose, margin included,
// and inside its own box carried to its pose (`OrientedBox`); every distance
// a contact test reports is one between points of the two shapes, never
// shorter than the true one. So two such boxes this far apart (far beyond
// the touch tolerance and any rounding at the game's scale) are shapes a
// contact test would find apart.
constexpr btScalar SureGap = 0.01f;

struct ShapeBox {
  explicit ShapeBox(const btCollisionObject& object) {
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  }
  // The box the broadphase keeps for a query object: its shape's, grown by the contact threshold.
  explicit ShapeBox(const btBroadphaseProxy& proxy) : min(proxy.m_aabbMin), max(proxy.m_aabbMax) {}
  bool SurelyApartFrom(const ShapeBox& other) const {
    for (int axis = 0; axis < 3; ++axis)
      if (other.min[axis] > max[axis] + SureGap || min[axis] > other.max[axis] + SureGap) return true;
    return false;
  }
  btVector3 min, max;
};

// A trigger's answer for a partner at its last contact test, or null.
const ContactMemo* MemoOf(const ColliderProxy& trigger, std::uint64_t partnerSerial) {
  const auto& memos = trigger.contactMemos;
  const auto memo = std::ranges::lower_bound(memos, partnerSerial, {}, &ContactMemo::partnerSerial);
  return memo != memos.end() && memo->partnerSerial == partnerSerial ? &*memo : nullptr;
}

// The colliders a trigger reports contacts with: not itself, not its own
// object or rigid body, and a trigger met from both sides only once. A
// partner that neither moved nor changed shape, with the trigger as still,
// since the last step gets the answer of that step without a contact test,
// and one whose box, world-aligned or its own turned with it, is surely
// apart from the trigger's gets "apart".
class TriggerPartners : public TouchCollector {
 public:
  TriggerPartners(const ColliderProxy& trigger, std::vector<ColliderProxy*>& sink, std::vector<ContactMemo>& known,
                  std::vector<ColliderProxy*>& tested)
      : TouchCollector(trigger.queryObject, sink),
        _trigger(trigger),
        _triggerBox(trigger.queryObject),
        _triggerTurnedBox(trigger.queryObject),
        _known(known),
        _tested(tested) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!IsQueryObject(*proxy)) return false;
    ColliderProxy& other = ProxyOf(*proxy);
    if (&other == &_trigger || &other.collider->gameObject() == &_trigger.collider->gameObject()) return false;
    if (_trigger.body != nullptr && other.body == _trigger.body) return false;
    if (other.collider->IsTrigger() && other.serial < _trigger.serial) return false;
    const ContactMemo* memo = MemoOf(_trigger, other.serial);
    if (memo != nullptr && memo->ownPlacement == _trigger.placement && memo->partnerPlacement == other.placement) {
      _known.push_back(*memo);
      if (memo->touching) touched.push_back(&other);
      return false;
    }
    if (_triggerBox.SurelyApartFrom(ShapeBox(other.queryObject)) ||
        _triggerTurnedBox.SurelyApartFrom(OrientedBox(other.queryObject), SureGap)) {
      _known.push_back({other.serial, &other, _trigger.placement, other.placement, false});
      return false;
    }
    _tested.push_back(&other);
    return true;
  }

 private:
  const ColliderProxy& _trigger;
  const ShapeBox _triggerBox;
  const OrientedBox _triggerTurnedBox;
  std::vector<ContactMemo>& _known;  // answers had without a contact test
  std::vector<ColliderProxy*>& _tested;
};

void SweepSphere(btCollisionWorld& world, Vector3 origin, float radius, Vector3 travel, ClosestSweep& result) {
  btSphereShape sphere(radius);
  world.convexSweepTest(&sphere, Pose(origin), Pose(origin + travel), result);
}

// The query objects whose boxes meet a box, that a query's filter accepts.
class BoxNeighbours : public btBroadphaseAabbCallback {
 public:
  BoxNeighbours(const QueryFilter& filter, std::vector<ColliderProxy*>& sink) : _filter(filter), _sink(sink) {}
  bool process(const btBroadphaseProxy* proxy) override {
    if (_filter.Accepts(*proxy)) _sink.push_back(&ProxyOf(*proxy));
    return true;
  }

 private:
  const QueryFilter& _filter;
  std::vector<ColliderProxy*>& _sink;
};

// What the broadphase does with a box set again exactly where it already
// is, without working the box out again: its tree stays as it is, and the
// box joins the list of boxes set in this step, in the same place in that
// list. So it stays among the moving boxes instead of going over to the
// still ones, which would change the order the broadphase visits boxes in
// and with it which of two equal hits a query meets first. A box already
// among the still ones cannot be kept so.
bool CanKeepBox(const btBroadphaseProxy& handle) {
  return static_cast<const btDbvtProxy&>(handle).stage != btDbvtBroadphase::STAGECOUNT;
}

void KeepBox(btDbvtBroadphase& broadphase, btBroadphaseProxy& handle) {
  auto& box = static_cast<btDbvtProxy&>(handle);
  ++broadphase.m_updates_call;
  btDbvtProxy*& from = broadphase.m_stageRoots[box.stage];
  if (box.links[0] != nullptr)
    box.links[0]->links[1] = box.links[1];
  else
    from = box.links[1];
  if (box.links[1] != nullptr) box.links[1]->links[0] = box.links[0];
  btDbvtProxy*& to = broadphase.m_stageRoots[broadphase.m_stageCurrent];
  box.links[0] = nullptr;
  box.links[1] = to;
  if (to != nullptr) to->links[0] = &box;
  to = &box;
  box.stage = broadphase.m_stageCurrent;
}

RaycastHit MakeHit(const btCollisionObject& object, const btVector3& point, const btVector3& normal,
                   float distance) {
  return {ToEngine(point), ToEngine(normal.length2() > 0 ? normal.normalized() : normal), distance,
          ProxyOf(object).collider};
}

// Equal to the last bit, so that a value worked out from either is the same.
bool SameBits(const btVector3& a, const btVector3& b) {
  return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}

bool SameBits(const btTransform& a, const btTransform& b) {
  return SameBits(a.getOrigin(), b.getOrigin()) && SameBits(a.getBasis()[0], b.getBasis()[0]) &&
         SameBits(a.getBasis()[1], b.getBasis()[1]) && SameBits(a.getBasis()[2], b.getBasis()[2]);
}

}  // namespace

bool KinematicState::Holds(const btRigidBody& body, btScalar step) const {
  return _taken && _fromRest && std::bit_cast<std::uint32_t>(step) == std::bit_cast<std::uint32_t>(_step) &&
         SameBits(body.getWorldTransform(), _world) && SameBits(body.getInterpolationWorldTransform(), _interpolation) &&
         SameBits(body.getLinearVelocity(), _linear) && SameBits(body.getAngularVelocity(), _angular) &&
         SameBits(body.getInterpolationLinearVelocity(), _interpolationLinear) &&
         SameBits(body.getInterpolationAngularVelocity(), _interpolationAngular);
}

void KinematicState::Take(const btRigidBody& body, btScalar step, bool fromRest) {
  _taken = true;
  _fromRest = fromRest;
  _step = step;
  _world = body.getWorldTransform();
  _interpolation = body.getInterpolationWorldTransform();
  _linear = body.getLinearVelocity();
  _angular = body.getAngularVelocity();
  _interpolationLinear = body.getInterpolationLinearVelocity();
  _interpolationAngular = body.getInterpolationAngularVelocity();
}

// As Bullet's own pass, which asks every awake kinematic body (and every
// rigid body of the world is among the non-static ones here), in an order
// that does not matter: each body's velocities are its own.
void SteppedWorld::saveKinematicState(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (body.getActivationState() == ISLAND_SLEEPING || !body.isKinematicObject()) continue;
    KinematicState& last = static_cast<BodyProxy*>(body.getUserPointer())->kinematic;
    if (last.Holds(body, timeStep)) continue;
    const bool fromRest = SameBits(body.getInterpolationWorldTransform(), body.getWorldTransform());
    body.saveKinematicState(timeStep);
    last.Take(body, timeStep, fromRest);
  }
}

// As Bullet's own pass over the awake objects, in the same order, but a
// kinematic body's box that would be set again exactly where it is gets
// what setting it does to the broadphase (`KeepBox`), without the work.
void SteppedWorld::updateAabbs() {
  auto& broadphase = static_cast<btDbvtBroadphase&>(*m_broadphasePairCache);
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* object = m_collisionObjects[i];
    if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
    btRigidBody* body = btRigidBody::upcast(object);
    if (body == nullptr || !body->isKinematicObject()) {
      updateSingleAabb(object);
      continue;
    }
    BodyProxy& proxy = *static_cast<BodyProxy*>(body->getUserPointer());
    BoxState& last = proxy.boxedAt;
    btBroadphaseProxy& handle = *body->getBroadphaseHandle();
    if (last.taken && last.shapeChanges == proxy.shapeChanges && SameBits(last.pose, body->getWorldTransform()) &&
        CanKeepBox(handle)) {
      KeepBox(broadphase, handle);
      continue;
    }
    updateSingleAabb(object);
    last = {true, body->getWorldTransform(), proxy.shapeChanges};
  }
}

bool QueryFilter::Accepts(const btBroadphaseProxy& proxy) const {
  if (!IsQueryObject(proxy)) return false;
  const Collider& collider = *ProxyOf(proxy).collider;
  if (!LayerMask::Contains(layerMask, collider.gameObject().Layer())) return false;
  if (collider.IsTrigger() && !hitTriggers) return false;
  if (requiredMark != 0 && ProxyOf(proxy).queryMark != requiredMark) return false;
  return excludedMark == 0 || ProxyOf(proxy).queryMark != excludedMark;
}

BulletWorld::BulletWorld(PhysicsWorld& owner) : _owner(owner) {
  // Query objects and obstacles get their boxes updated when they move.
  _world.setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() {
  for (auto& body : _bodies.All()) {
    if (body->inWorld) _world.removeRigidBody(body->body.get());
    body->rigidbody->_proxy = nullptr;
    body->rigidbody->_world = nullptr;
  }
  for (auto& proxy : _colliders.All()) {
    if (proxy->obstacle) _world.removeCollisionObject(proxy->obstacle.get());
    _world.removeCollisionObject(&proxy->queryObject);
    proxy->collider->_proxy = nullptr;
    proxy->collider->_world = nullptr;
  }
}

// ---------------------------------------------------------------------------
// Colliders
// ---------------------------------------------------------------------------
void BulletWorld::Add(Collider& collider) {
  ++_queryBoxesVersion;
  auto proxy = std::make_unique<ColliderProxy>();
  proxy->world = &_owner;
  proxy->collider = &collider;
  proxy->object = &collider.gameObject();
  _collidersOn[proxy->object].push_back(proxy.get());
  proxy->serial = _nextSerial++;
  const ColliderShape shape = collider.Shape();
  proxy->center = shape.center;
  proxy->scale = collider.transform().LossyScale();
  proxy->shape = ShapeFactory::Build(shape, proxy->scale);
  btCollisionObject& query = proxy->queryObject;
  query.setCollisionShape(proxy->shape.get());
  query.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // Never simulated: SetPose keeps its box, so the step's own pass over
  // every active object's box leaves it out instead of working it out again.
  query.forceActivationState(DISABLE_SIMULATION);
  query.setUserPointer(proxy.get());
  query.setWorldTransform(ColliderPose(*proxy));
  _world.addCollisionObject(&query, QueryGroup, 0);
  collider._proxy = &_colliders.Add(std::move(proxy));
  collider._world = &_owner;
  Place(*collider._proxy);
}

void BulletWorld::Remove(Collider& collider) {
  ++_queryBoxesVersion;
  ColliderProxy* proxy = collider._proxy;
  Unplace(*proxy);
  _world.removeCollisionObject(&proxy->queryObject);
  MarkLeft(collider);
}

void BulletWorld::Discard(Collider& collider) {
  ++_queryBoxesVersion;
  ColliderProxy* proxy = collider._proxy;
  if (proxy->obstacle) _world.removeCollisionObject(proxy->obstacle.get());
  if (BodyProxy* body = proxy->body) {
    EraseValue(body->attached, proxy);
    // Its compound refers to the shape about to go; the body stays out until rebuilt.
    if (proxy->solid && body->inWorld) _world.removeRigidBody(body->body.get());
    if (proxy->solid) body->inWorld = false;
  }
  _world.removeCollisionObject(&proxy->queryObject);
  MarkLeft(collider);
}

void BulletWorld::MarkLeft(Collider& collider) {
  _queryObjectsRearranged = true;
  ColliderProxy& proxy = *collider._proxy;
  const auto held = _collidersOn.find(proxy.object);
  EraseValue(held->second, &proxy);
  if (held->second.empty()) _collidersOn.erase(held);
  collider._proxy = nullptr;
  collider._world = nullptr;
  _colliders.Release(proxy);
}

void BulletWorld::RebuildShape(ColliderProxy& proxy) {
  ++_queryBoxesVersion;
  _queryObjectsRearranged = true;
  ++proxy.placement;
  proxy.posedAt = NotPlacedYet;  // its boxes are made again, without SetPose's contact margin
  const ColliderShape shape = proxy.collider->Shape();
  proxy.center = shape.center;
  proxy.scale = proxy.collider->transform().LossyScale();
  // The old shape lives until nothing in the world refers to it any more.
  std::unique_ptr<btCollisionShape> old = std::exchange(proxy.shape, ShapeFactory::Build(shape, proxy.scale));
  for (btCollisionObject* object : {&proxy.queryObject, proxy.obstacle.get()}) {
    if (object == nullptr) continue;
    btBroadphaseProxy* handle = object->getBroadphaseHandle();
    const int group = handle->m_collisionFilterGroup, mask = handle->m_collisionFilterMask;
    _world.removeCollisionObject(object);
    object->setCollisionShape(proxy.shape.get());
    object->setWorldTransform(ColliderPose(proxy));
    _world.addCollisionObject(object, group, mask);
  }
  if (proxy.body != nullptr && proxy.solid) Refresh(*proxy.body);
}

void BulletWorld::Place(ColliderProxy& proxy) {
  _queryObjectsRearranged = true;  // its trigger flag or its body may have changed
  Unplace(proxy);
  proxy.posedAt = NotPlacedYet;  // an obstacle made here has its box without SetPose's contact margin
  proxy.solid = !proxy.collider->IsTrigger();
  proxy.body = NearestBody(*proxy.collider);
  ++Collider::attachedRigidbodyChanges;
  if (proxy.body != nullptr) {
    proxy.body->attached.push_back(&proxy);
    if (proxy.solid) Refresh(*proxy.body);
  } else if (proxy.solid) {
    MakeObstacle(proxy);
  }
}

void BulletWorld::Unplace(ColliderProxy& proxy) {
  if (proxy.obstacle) {
    _world.removeCollisionObject(proxy.obstacle.get());
    proxy.obstacle.reset();
  }
  if (BodyProxy* body = std::exchange(proxy.body, nullptr)) {
    ++Collider::attachedRigidbodyChanges;
    EraseValue(body->attached, &proxy);
    if (proxy.solid) Refresh(*body);
  }
}

void BulletWorld::MakeObstacle(ColliderProxy& proxy) {
  proxy.obstacle = std::make_unique<btCollisionObject>();
  proxy.obstacle->setCollisionShape(proxy.shape.get());
  proxy.obstacle->setUserPointer(&proxy);
  proxy.obstacle->setWorldTransform(ColliderPose(proxy));
  _world.addCollisionObject(proxy.obstacle.get(), StaticGroup, DynamicGroup);
}

void BulletWorld::SetPose(ColliderProxy& proxy) {
  ++_queryBoxesVersion;
  if (proxy.posedInRound != _contactRound) {
    proxy.posedInRound = _contactRound;
    _posedThisRound.push_back(&proxy);
  }
  const btTransform pose = ColliderPose(proxy);
  proxy.posedAt = proxy.collider->transform().PlacementVersion();
  if (!(proxy.queryObject.getWorldTransform() == pose)) ++proxy.placement;
  proxy.queryObject.setWorldTransform(pose);
  _world.updateSingleAabb(&proxy.queryObject);
  if (proxy.obstacle) {
    proxy.obstacle->setWorldTransform(pose);
    _world.updateSingleAabb(proxy.obstacle.get());
  }
}

void BulletWorld::KeepPose(ColliderProxy& proxy) {
  btBroadphaseProxy& query = *proxy.queryObject.getBroadphaseHandle();
  btBroadphaseProxy* obstacle = proxy.obstacle ? proxy.obstacle->getBroadphaseHandle() : nullptr;
  if (!CanKeepBox(query) || (obstacle != nullptr && !CanKeepBox(*obstacle))) return SetPose(proxy);
  KeepBox(_broadphase, query);
  if (obstacle != nullptr) KeepBox(_broadphase, *obstacle);
}

BodyProxy* BulletWorld::NearestBody(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->Parent()) {
    const auto held = _bodiesOn.find(&t->gameObject());
    if (held == _bodiesOn.end()) continue;
    if (held->second.sole != nullptr) return held->second.sole;
    for (const auto& component : t->gameObject().Components())
      if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
          rigidbody != nullptr && rigidbody->_proxy != nullptr && rigidbody->_proxy->world == &_owner)
        return rigidbody->_proxy;
  }
  return nullptr;
}

void BulletWorld::CountBody(BodyProxy& body, int change) {
  BodiesOn& held = _bodiesOn[body.object];
  held.count += change;
  // Of several, the first in component order is the nearest: the search finds it.
  held.sole = held.count == 1 && change > 0 ? &body : nullptr;
  if (held.count == 0) _bodiesOn.erase(body.object);
}

void BulletWorld::PlaceCollidersBelow(const GameObject& object) {
  if (!object.ActiveInHierarchy()) return;
  if (_collidersOn.contains(&object))
    for (Collider* collider : object.GetComponents<Collider>())
      if (collider->_proxy != nullptr && collider->_proxy->world == &_owner) Place(*collider->_proxy);
  for (const Transform* child : object.transform().Children()) PlaceCollidersBelow(child->gameObject());
}

void BulletWorld::Place(Collider& collider) {
  ++_queryBoxesVersion;  // its trigger flag changed, and with it what queries report
  Place(*collider._proxy);
}

void BulletWorld::RebuildShape(Collider& collider) { RebuildShape(*collider._proxy); }

Bounds BulletWorld::BoundsOf(const Collider& collider) const { return BoundsOf(*collider._proxy); }

Rigidbody* BulletWorld::AttachedRigidbody(const Collider& collider) const {
  const BodyProxy* body = collider._proxy->body;
  return body != nullptr ? body->rigidbody : nullptr;
}

void BulletWorld::Refresh(Rigidbody& rigidbody) { Refresh(*rigidbody._proxy); }

Vector3 BulletWorld::Velocity(const Rigidbody& rigidbody) const {
  return ToEngine(rigidbody._proxy->body->getLinearVelocity());
}

void BulletWorld::SetVelocity(Rigidbody& rigidbody, Vector3 velocity) {
  rigidbody._proxy->body->setLinearVelocity(ToBullet(velocity));
  rigidbody._proxy->body->activate(true);
}

Vector3 BulletWorld::AngularVelocity(const Rigidbody& rigidbody) const {
  return ToEngine(rigidbody._proxy->body->getAngularVelocity());
}

void BulletWorld::SetAngularVelocity(Rigidbody& rigidbody, Vector3 radiansPerSecond) {
  rigidbody._proxy->body->setAngularVelocity(ToBullet(radiansPerSecond));
  rigidbody._proxy->body->activate(true);
}

void BulletWorld::Push(Rigidbody& rigidbody, Vector3 amount, bool atOnce) {
  btRigidBody& body = *rigidbody._proxy->body;
  if (atOnce)
    body.applyCentralImpulse(ToBullet(amount));
  else
    body.applyCentralForce(ToBullet(amount));
  body.activate(true);
}

bool BulletWorld::IsSleeping(const Rigidbody& rigidbody) const {
  return rigidbody._proxy->body->getActivationState() == ISLAND_SLEEPING;
}

Bounds BulletWorld::BoundsOf(const ColliderProxy& proxy) const {
  btVector3 lo, hi;
  proxy.shape->getAabb(ColliderPose(proxy), lo, hi);
  return Bounds::FromMinMax(ToEngine(lo), ToEngine(hi));
}

// ---------------------------------------------------------------------------
// Rigid bodies
// ---------------------------------------------------------------------------
void BulletWorld::Add(Rigidbody& rigidbody) {
  auto body = std::make_unique<BodyProxy>();
  body->world = &_owner;
  body->rigidbody = &rigidbody;
  body->object = &rigidbody.gameObject();
  CountBody(*body, +1);
  body->body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &_emptyShape));
  body->body->setUserPointer(body.get());
  // Out of the world the body keeps the velocities it left with.
  body->body->setLinearVelocity(ToBullet(rigidbody.Velocity()));
  body->body->setAngularVelocity(ToBullet(rigidbody.AngularVelocity()));
  rigidbody._proxy = &_bodies.Add(std::move(body));
  rigidbody._world = &_owner;
  Refresh(*rigidbody._proxy);
  // Colliders below it now move with it rather than with whatever they had before.
  PlaceCollidersBelow(rigidbody.gameObject());
}

void BulletWorld::Remove(Rigidbody& rigidbody) {
  BodyProxy* body = rigidbody._proxy;
  CountBody(*body, -1);
  rigidbody._proxy = nullptr;
  rigidbody._world = nullptr;
  if (body->inWorld) _world.removeRigidBody(body->body.get());
  body->inWorld = false;
  for (ColliderProxy* proxy : std::exchange(body->attached, {})) {
    proxy->body = nullptr;
    Place(*proxy);
  }
  _bodies.Release(*body);
}

void BulletWorld::Discard(Rigidbody& rigidbody) {
  BodyProxy* body = rigidbody._proxy;
  CountBody(*body, -1);
  rigidbody._proxy = nullptr;
  rigidbody._world = nullptr;
  if (body->inWorld) _world.removeRigidBody(body->body.get());
  for (ColliderProxy* proxy : body->attached) proxy->body = nullptr;
  ++Collider::attachedRigidbodyChanges;
  _queryObjectsRearranged = true;
  _placementsStale = true;  // a body further up may take them
  _bodies.Release(*body);
}

void BulletWorld::Refresh(BodyProxy& proxy) {
  btRigidBody& body = *proxy.body;
  const Rigidbody& settings = *proxy.rigidbody;
  if (proxy.inWorld) _world.removeRigidBody(&body);

  const btTransform pose = ObjectPose(settings.transform());
  auto compound = std::make_unique<btCompoundShape>();
  proxy.parts.clear();
  for (ColliderProxy* part : proxy.attached) {
    if (!part->solid) continue;
    compound->addChildShape(pose.inverse() * ColliderPose(*part), part->shape.get());
    proxy.parts.push_back(part);
  }
  body.setCollisionShape(proxy.parts.empty() ? static_cast<btCollisionShape*>(&_emptyShape) : compound.get());
  proxy.compound = std::move(compound);
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  proxy.written = pose;
  proxy.syncedAt = NotPlacedYet;
  ++proxy.shapeChanges;

  const int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  int group = DynamicGroup, mask = StaticGroup | DynamicGroup | KinematicGroup;
  if (settings.IsKinematic()) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
    group = KinematicGroup;
    mask = DynamicGroup;
  } else {
    body.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (!proxy.parts.empty()) proxy.compound->calculateLocalInertia(settings.Mass(), inertia);
    body.setMassProps(settings.Mass(), inertia);
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  if (settings.UseGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(_world.getGravity());
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.setDamping(Damping(settings.Drag()), Damping(settings.AngularDrag()));
  const RigidbodyConstraints constraints = settings.Constraints();
  using C = RigidbodyConstraints;
  body.setLinearFactor(Freedom(constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
  body.setAngularFactor(Freedom(constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
  body.updateInertiaTensor();
  _world.addRigidBody(&body, group, mask);
  proxy.inWorld = true;
}

void BulletWorld::SetGravity(Vector3 gravity) {
  _world.setGravity(ToBullet(gravity));
  // The world skips sleeping bodies; gravity reaches them too.
  for (auto& body : _bodies.All())
    if (body->rigidbody->UseGravity() && !body->rigidbody->IsKinematic()) body->body->setGravity(ToBullet(gravity));
}

// ---------------------------------------------------------------------------
// Stepping
// ---------------------------------------------------------------------------
void BulletWorld::SyncTransforms() {
  // Colliders keep their rigid body until the hierarchy changes or a body leaves unannounced.
  const bool recheckBodies = _placementsStale || Transform::HierarchyChangeCount() != _hierarchySeen;
  _placementsStale = false;
  _hierarchySeen = Transform::HierarchyChangeCount();
  for (auto& proxy : _colliders.All()) {
    if (recheckBodies && NearestBody(*proxy->collider) != proxy->body) Place(*proxy);
    if (proxy->posedAt == proxy->collider->transform().PlacementVersion()) {
      KeepPose(*proxy);
      continue;
    }
    if (!SameScale(proxy->collider->transform().LossyScale(), proxy->scale)) RebuildShape(*proxy);
    SetPose(*proxy);
  }
  for (auto& body : _bodies.All()) SyncBody(*body);
}

void BulletWorld::SyncBody(BodyProxy& proxy) {
  // Unmoved, the body and its parts would be set where they are: a kinematic
  // body's pose and the one it is interpolated from are already equal after a step.
  std::uint64_t placements = proxy.rigidbody->transform().PlacementVersion();
  for (const ColliderProxy* part : proxy.parts) placements += part->collider->transform().PlacementVersion();
  if (placements == proxy.syncedAt) return;
  proxy.syncedAt = placements;
  btRigidBody& body = *proxy.body;
  const btTransform pose = ObjectPose(proxy.rigidbody->transform());
  // A dynamic body follows its transform only when someone moved it.
  if (proxy.rigidbody->IsKinematic() || !SamePose(pose, proxy.written)) {
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    if (!proxy.rigidbody->IsKinematic()) body.activate(true);
  }
  proxy.written = pose;
  bool partsMoved = false;
  for (size_t i = 0; i < proxy.parts.size(); ++i) {
    const btTransform local = pose.inverse() * ColliderPose(*proxy.parts[i]);
    if (SamePose(local, proxy.compound->getChildTransform(static_cast<int>(i)))) continue;
    proxy.compound->updateChildTransform(static_cast<int>(i), local, false);
    partsMoved = true;
  }
  if (partsMoved) {
    proxy.compound->recalculateLocalAabb();
    _world.updateSingleAabb(&body);
    ++proxy.shapeChanges;
  }
}

void BulletWorld::Simulate(float deltaTime) {
  _world.stepSimulation(deltaTime, 0, deltaTime);
  for (auto& proxy : _bodies.All()) {
    const btTransform& pose = proxy->body->getWorldTransform();
    if (proxy->rigidbody->IsKinematic() || SamePose(pose, proxy->written)) continue;
    Transform& transform = proxy->rigidbody->transform();
    transform.SetPositionAndRotation(ToEngine(pose.getOrigin()), ToEngine(pose.getRotation()));
    proxy->written = ObjectPose(transform);
    for (ColliderProxy* collider : proxy->attached) SetPose(*collider);
  }
}

const std::vector<TriggerContacts::Pair>& BulletWorld::TouchingTriggerPairs() {
  _touchingProxies.clear();
  for (auto& proxy : _colliders.All()) {
    if (!proxy->collider->IsTrigger()) continue;
    if (!LastContactsHold(*proxy)) TestContacts(*proxy);
    // Its touching partners are those its answers say touch.
    for (const ContactMemo& memo : proxy->contactMemos) {
      if (!memo.touching) continue;
      const ColliderProxy& first = proxy->serial < memo.partnerSerial ? *proxy : *memo.partner;
      const ColliderProxy& second = &first == memo.partner ? *proxy : *memo.partner;
      _touchingProxies.push_back({first.serial, second.serial, first.collider, second.collider});
    }
  }
  ++_contactRound;
  _posedThisRound.clear();
  _queryObjectsRearranged = false;
  std::sort(_touchingProxies.begin(), _touchingProxies.end());
  _touchingPairs.clear();
  for (const TouchingPair& pair : _touchingProxies) _touchingPairs.emplace_back(pair.first, pair.second);
  return _touchingPairs;
}

// A contact test answers for each partner the broadphase offers (those whose
// kept box meets the trigger's box), from the memo of the last test while
// neither has moved. The box the broadphase keeps for a query object always
// holds the one last set for it (which holds its shape grown by the contact
// threshold, so one offered no more touches nothing), and grows only when it
// is set again. So while nothing entered, left, or changed shape, trigger
// flag or body, and the trigger itself was not set, a partner not set since
// gets the answer of the last test, and one set since whose box now lies
// surely apart from the trigger's, and that did not touch it then, is "apart"
// both then and now: the last answers stand.
bool BulletWorld::LastContactsHold(const ColliderProxy& trigger) const {
  // Looking through what was set costs about what the test would cost for as
  // many partners, so a list longer than the answers is not looked through
  // (in a crowd, where most of the field moves every step).
  if (_queryObjectsRearranged || trigger.posedInRound == _contactRound ||
      _posedThisRound.size() > trigger.contactMemos.size())
    return false;
  const ShapeBox own(trigger.queryObject);
  for (const ColliderProxy* moved : _posedThisRound) {
    if (!own.SurelyApartFrom(ShapeBox(*moved->queryObject.getBroadphaseHandle()))) return false;
    const ContactMemo* memo = MemoOf(trigger, moved->serial);
    if (memo != nullptr && memo->touching) return false;
  }
  return true;
}

void BulletWorld::TestContacts(ColliderProxy& trigger) {
  _partners.clear();
  _freshMemos.clear();
  _testedPartners.clear();
  TriggerPartners partners(trigger, _partners, _freshMemos, _testedPartners);
  _world.contactTest(&trigger.queryObject, partners);
  for (ColliderProxy* other : _testedPartners) {
    const bool touching = std::find(_partners.begin(), _partners.end(), other) != _partners.end();
    _freshMemos.push_back({other->serial, other, trigger.placement, other->placement, touching});
  }
  std::ranges::sort(_freshMemos, {}, &ContactMemo::partnerSerial);
  trigger.contactMemos.swap(_freshMemos);
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------
bool BulletWorld::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter, RaycastHit& hit) {
  const Vector3 direction = ray.direction.Normalized();
  const float length = std::min(maxDistance, LongestQuery);
  if (!(length > 0) || direction.SqrMagnitude() == 0) return false;
  const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.origin + direction * length);
  ClosestRay result(from, to, filter);
  _world.rayTest(from, to, result);
  if (!result.hasHit()) return false;
  hit = MakeHit(*result.m_collisionObject, result.m_hitPointWorld, result.m_hitNormalWorld,
                result.m_closestHitFraction * length);
  return true;
}

std::vector<RaycastHit> BulletWorld::RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter) {
  const Vector3 direction = ray.direction.Normalized();
  const float length = std::min(maxDistance, LongestQuery);
  if (!(length > 0) || direction.SqrMagnitude() == 0) return {};
  const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.origin + direction * length);
  AllRayHits result(from, to, filter);
  _world.rayTest(from, to, result);
  std::vector<RaycastHit> hits;
  for (int i = 0; i < result.m_collisionObjects.size(); ++i)
    hits.push_back(MakeHit(*result.m_collisionObjects[i], result.m_hitPointWorld[i], result.m_hitNormalWorld[i],
                           result.m_hitFractions[i] * length));
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<ColliderProxy*> BulletWorld::TouchingSphere(Vector3 center, float radius, const QueryFilter& filter) {
  if (!(radius >= 0)) return {};
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(Pose(center));
  std::vector<ColliderProxy*> touched;
  SphereTouches result(probe, touched, ToBullet(center), radius, filter);
  _world.contactTest(&probe, result);
  result.SortBySerial();
  return touched;
}

std::vector<Collider*> BulletWorld::OverlapSphere(Vector3 center, float radius, const QueryFilter& filter) {
  const std::vector<ColliderProxy*> touched = TouchingSphere(center, radius, filter);
  std::vector<Collider*> colliders;
  colliders.reserve(touched.size());
  for (ColliderProxy* proxy : touched) colliders.push_back(proxy->collider);
  return colliders;
}

// Every answer asked of one object is the same whichever order its colliders come in.
template <class Visit>
void BulletWorld::ForEachProxyOf(const GameObject& object, Visit visit) const {
  const auto held = _collidersOn.find(&object);
  if (held == _collidersOn.end()) return;
  for (ColliderProxy* proxy : held->second) visit(*proxy);
}

bool BulletWorld::OverlapSphereLists(const GameObject& object, Vector3 center, float radius, const QueryFilter& filter,
                                     std::uint64_t& firstListed) {
  if (!(radius >= 0)) return false;
  const btVector3 centre = ToBullet(center);
  const float radiusSquared = radius * radius;
  // A box wholly inside is listed for sure, as the overlap itself decides; a
  // box crossing the surface needs the overlap's own contact test.
  constexpr std::uint64_t None = ~std::uint64_t{0};
  std::uint64_t firstListedSoFar = None;
  _sweepCandidates.clear();
  ForEachProxyOf(object, [&](ColliderProxy& proxy) {
    const btBroadphaseProxy& box = *proxy.queryObject.getBroadphaseHandle();
    if (!filter.Accepts(box)) return;
    if (!Physics::SphereMayTouchBox(ToEngine(box.m_aabbMin), ToEngine(box.m_aabbMax), center, radius)) return;
    if (BoxInsideSphere(box, centre, radiusSquared)) {
      firstListedSoFar = std::min(firstListedSoFar, proxy.serial);
    } else {
      _sweepCandidates.push_back(&proxy);
    }
  });
  std::optional<SphereProbe> probe;
  for (ColliderProxy* crossing : _sweepCandidates) {
    if (crossing->serial > firstListedSoFar) continue;
    if (!probe) probe.emplace(center, radius);
    if (probe->Touches(_world, *crossing)) firstListedSoFar = crossing->serial;
  }
  firstListed = firstListedSoFar;
  return firstListedSoFar != None;
}

bool BulletWorld::QueryBox(const GameObject& object, Vector3& min, Vector3& max) const {
  bool any = false;
  btVector3 lo(0, 0, 0), hi(0, 0, 0);
  ForEachProxyOf(object, [&](const ColliderProxy& proxy) {
    const btBroadphaseProxy& box = *proxy.queryObject.getBroadphaseHandle();
    if (any) {
      lo.setMin(box.m_aabbMin);
      hi.setMax(box.m_aabbMax);
    } else {
      lo = box.m_aabbMin;
      hi = box.m_aabbMax;
    }
    any = true;
  });
  if (any) {
    min = ToEngine(lo);
    max = ToEngine(hi);
  }
  return any;
}

bool BulletWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                             const QueryFilter& filter, RaycastHit& hit) {
  const Vector3 unit = direction.Normalized();
  const float length = std::min(maxDistance, LongestQuery);
  if (!(length > 0) || !(radius >= 0) || unit.SqrMagnitude() == 0) return false;
  QueryFilter sweepFilter = filter;
  sweepFilter.excludedMark = ++_lastQueryMark;
  for (ColliderProxy* touchedAtStart : TouchingSphere(origin, radius, filter)) touchedAtStart->queryMark = _lastQueryMark;
  ClosestSweep result(ToBullet(origin), ToBullet(origin + unit * length), sweepFilter);
  SweepSphere(_world, origin, radius, unit * length, result);
  if (!result.hasHit()) return false;
  hit = MakeHit(*result.m_hitCollisionObject, result.m_hitPointWorld, result.m_hitNormalWorld,
                result.m_closestHitFraction * length);
  return true;
}

bool BulletWorld::MarkThoseMissedAtStart(const std::vector<ColliderProxy*>& proxies, Vector3 origin, float radius,
                                         std::uint64_t mark) {
  // As the sweep's own start test decides: a box wholly inside is touched, a
  // box out of reach is not, and one across the surface needs the contact test.
  const btVector3 centre = ToBullet(origin);
  std::optional<SphereProbe> probe;
  bool any = false;
  for (ColliderProxy* proxy : proxies) {
    const btBroadphaseProxy& box = *proxy->queryObject.getBroadphaseHandle();
    if (BoxInsideSphere(box, centre, radius * radius)) continue;
    if (Physics::SphereMayTouchBox(ToEngine(box.m_aabbMin), ToEngine(box.m_aabbMax), origin, radius)) {
      if (!probe) probe.emplace(origin, radius);
      if (probe->Touches(_world, *proxy)) continue;
    }
    proxy->queryMark = mark;
    any = true;
  }
  return any;
}

bool BulletWorld::SphereCastMeets(const GameObject& object, Vector3 origin, float radius, Vector3 direction,
                                  float maxDistance, const QueryFilter& filter, RaycastHit& hit) {
  const Vector3 unit = direction.Normalized();
  const float length = std::min(maxDistance, LongestQuery);
  if (!(length > 0) || !(radius >= 0) || unit.SqrMagnitude() == 0) return false;
  const std::uint64_t swept = ++_lastQueryMark;
  QueryFilter sweepFilter = filter;
  sweepFilter.requiredMark = swept;
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + unit * length);

  // First the object alone: where, if anywhere, the sweep would meet it.
  _sweepCandidates.clear();
  ForEachProxyOf(object, [&](ColliderProxy& proxy) {
    if (filter.Accepts(*proxy.queryObject.getBroadphaseHandle())) _sweepCandidates.push_back(&proxy);
  });
  if (!MarkThoseMissedAtStart(_sweepCandidates, origin, radius, swept)) return false;
  ClosestSweep alone(from, to, sweepFilter);
  SweepSphere(_world, origin, radius, unit * length, alone);
  if (!alone.hasHit()) return false;

  // Whatever else the sweep could meet no later lies within reach of the
  // sphere somewhere on its way there: inside the sphere around that way.
  const float travel = alone.m_closestHitFraction * length;
  const Vector3 middle = origin + unit * (travel / 2);
  const float reach = radius + travel / 2;
  constexpr float Margin = 0.1f;
  const Vector3 corner(reach + Margin, reach + Margin, reach + Margin);
  _sweepCandidates.clear();
  BoxNeighbours neighbours(filter, _sweepCandidates);
  _broadphase.aabbTest(ToBullet(middle - corner), ToBullet(middle + corner), neighbours);
  std::erase_if(_sweepCandidates, [&](const ColliderProxy* proxy) {
    const btBroadphaseProxy& box = *proxy->queryObject.getBroadphaseHandle();
    return proxy->queryMark == swept || &proxy->collider->gameObject() == &object ||
           !Physics::SphereMayTouchBox(ToEngine(box.m_aabbMin), ToEngine(box.m_aabbMax), middle, reach);
  });
  ClosestSweep withNeighbours(from, to, sweepFilter);
  const ClosestSweep* result = &alone;
  if (MarkThoseMissedAtStart(_sweepCandidates, origin, radius, swept)) {
    SweepSphere(_world, origin, radius, unit * length, withNeighbours);
    result = &withNeighbours;
  }
  if (!result->hasHit() || &ProxyOf(*result->m_hitCollisionObject).collider->gameObject() != &object) return false;
  hit = MakeHit(*result->m_hitCollisionObject, result->m_hitPointWorld, result->m_hitNormalWorld,
                result->m_closestHitFraction * length);
  return true;
}

}  // namespace Engine::PhysicsBackend
