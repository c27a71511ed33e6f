#include "engine/core/Transform.h"

#include <algorithm>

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
}

namespace {
std::uint64_t hierarchyChanges = 0;
}

std::uint64_t Transform::HierarchyChangeCount() { return hierarchyChanges; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent != nullptr && parent->IsChildOf(*this)) return;  // would make a cycle
  // A new, empty object being put in place changes nothing anyone has cached.
  if (!_children.empty() || !_owner.Components().empty()) ++hierarchyChanges;
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();
  _owner.OnParentChanging(parent);
  DetachFromParent();
  _parent = parent;
  if (parent != nullptr) parent->_children.push_back(this);
  if (worldPositionStays) {
    SetPositionAndRotation(worldPosition, worldRotation);
    const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    _localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
  }
  _owner.OnParentChanged();
}

size_t Transform::GetSiblingIndex() const {
  if (_parent == nullptr) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
  if (_parent == nullptr) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.push_back(this);
}

Vector3 Transform::Position() const {
  return _parent == nullptr ? _localPosition : _parent->LocalToWorldMatrix().MultiplyPoint3x4(_localPosition);
}

void Transform::SetPosition(Vector3 world) {
  _localPosition = _parent == nullptr ? world : _parent->WorldToLocalMatrix().MultiplyPoint3x4(world);
}

Quaternion Transform::Rotation() const {
  return _parent == nullptr ? _localRotation : (_parent->Rotation() * _localRotation).Normalized();
}

void Transform::SetRotation(Quaternion world) {
  _localRotation =
      _parent == nullptr ? world.Normalized() : (Quaternion::Inverse(_parent->Rotation()) * world).Normalized();
}

Vector3 Transform::LossyScale() const {
  return _parent == nullptr ? _localScale : Vector3::Scale(_parent->LossyScale(), _localScale);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
  return _parent == nullptr ? local : _parent->LocalToWorldMatrix() * local;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  const Vector3 direction = worldTarget - Position();
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace Engine
