/*
 * Keeps the tree of parents and children and works out world placement lazily. Changing a local
 * field or the parent calls Moved, which marks this transform and those below it stale; World
 * recomputes from the parent chain and caches the result. Moved may stop early because a stale
 * transform has only stale descendants, which holds since World refreshes the parent before
 * clearing its own mark. Setters that take world values convert them into the parent's space and
 * store local ones.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"

namespace Engine {

Transform* Transform::Find(const std::string& name) const {
  for (Transform* child : _children)
    if (child->gameObject().Name() == name) return child;
  return nullptr;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->_parent != nullptr) t = t->_parent;
  return t;
}

// The walk starts at this transform itself, so it counts as its own child. SetParent relies on
// that to refuse making a transform its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

void Transform::DetachFromParent() {
  if (_parent == nullptr) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
  Moved();
  _owner.RefreshActiveInHierarchy();
}

namespace {
std::uint64_t hierarchyChanges = 0;
std::uint64_t siblingMoves = 0;
}  // namespace

std::uint64_t Transform::HierarchyChangeCount() { return hierarchyChanges; }

std::uint64_t Transform::SiblingMoveCount() { return siblingMoves; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent != nullptr && parent->IsChildOf(*this)) return;  // would make a cycle
  // A new, empty object being put in place changes nothing anyone has cached.
  if (!_children.empty() || !_owner.Components().empty()) ++hierarchyChanges;
  struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  // Only a move that keeps the world placement needs it from before (a new
  // part put in place does not).
  const std::optional<Placement> kept =
      worldPositionStays ? std::optional<Placement>({Position(), Rotation(), LossyScale()}) : std::nullopt;
  // Called while the old parent is still in place; OnParentChanged follows at the very end, when
  // links and placement are settled.
  _owner.OnParentChanging(parent);
  DetachFromParent();
  _parent = parent;
  if (parent != nullptr) {
    // A model's parts come several to a parent: one allocation for them, not one per doubling.
    if (parent->_children.empty()) parent->_children.reserve(FewChildren);
    parent->_children.push_back(this);
  }
  // Needed although DetachFromParent also calls Moved: that returns early for a transform without
  // a parent, whose cached placement would then ignore the new one.
  Moved();
  _owner.RefreshActiveInHierarchy();
  if (kept) {
    SetPositionAndRotation(kept->position, kept->rotation);
    const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    // World scale is the product of the scales along the chain, so the local scale is the kept one
    // divided by the parent's: 6 under a parent of 2 gives 3. Where the parent's scale is 0 no
    // quotient exists, and the kept value is stored as it is.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    SetLocalScale({divide(kept->scale.x, parentScale.x), divide(kept->scale.y, parentScale.y),
                   divide(kept->scale.z, parentScale.z)});
  }
  _owner.OnParentChanged();
}

size_t Transform::GetSiblingIndex() const {
  // A transform without a parent reports 0, the same as a first child; the order of scene roots is
  // not consulted.
  if (_parent == nullptr) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
  if (_parent == nullptr) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.push_back(this);
  // Counted even when the transform was already last. Moved is not called, because sibling order
  // has no part in placement.
  ++siblingMoves;
}

void Transform::Moved() {
  // Already stale: the version grew when it went stale and nobody has read
  // the placement since, and everything below is stale too.
  if (_worldStale) return;
  _worldStale = true;
  ++_placementVersion;
  for (Transform* child : _children) child->Moved();
}

const Transform::WorldPlacement& Transform::World() const {
  if (!_worldStale) return _world;
  const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
  if (_parent == nullptr) {
    _world = {local, _localRotation, _localScale};
  } else {
    // Recurses upwards until it meets a fresh ancestor or the root, so the parents are refreshed
    // before this transform is.
    const WorldPlacement& parent = _parent->World();
    _world = {parent.matrix * local, (parent.rotation * _localRotation).Normalized(),
              Vector3::Scale(parent.scale, _localScale)};
  }
  _worldStale = false;
  return _world;
}

Vector3 Transform::Position() const {
  return _parent == nullptr ? _localPosition : _parent->World().matrix.MultiplyPoint3x4(_localPosition);
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(_parent == nullptr ? world : _parent->WorldToLocalMatrix().MultiplyPoint3x4(world));
}

Quaternion Transform::Rotation() const { return World().rotation; }

void Transform::SetRotation(Quaternion world) {
  // Solves world = parent * local for the local rotation, hence the inverse of the parent's on the
  // left. Normalizing keeps rounding errors from building up over repeated conversions.
  Assign(_localRotation,
         _parent == nullptr ? world.Normalized() : (Quaternion::Inverse(_parent->Rotation()) * world).Normalized());
}

// The axis-by-axis product ignores rotations between the levels. Under a parent scaled (2, 1, 1),
// a child turned 90 degrees about z still reports (2, 1, 1), though its own y axis is the one
// stretched.
Vector3 Transform::LossyScale() const { return World().scale; }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  const Vector3 direction = worldTarget - Position();
  // The limit is on the squared length, so a target closer than 1e-6 gives no usable direction and
  // the current rotation is kept.
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace Engine
