#pragma once
// Placement of an object: local position, rotation and scale relative to its
// parent, and the world placement derived from the parent chain.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(owner) {}

  GameObject& gameObject() const { return _owner; }
  Transform* Parent() const { return _parent; }
  const std::vector<Transform*>& Children() const { return _children; }
  size_t ChildCount() const { return _children.size(); }
  Transform* GetChild(size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
  // Direct child by object name, or nullptr.
  Transform* Find(const std::string& name) const;
  Transform* Root();
  bool IsChildOf(const Transform& ancestor) const;

  // Re-parents this transform; with worldPositionStays the world placement is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // Grows whenever an object that has components or children changes parent
  // (in any runtime): caches of who sits under whom compare against it.
  static std::uint64_t HierarchyChangeCount();
  // Grows whenever a transform moves among its siblings (in any runtime).
  static std::uint64_t SiblingMoveCount();
  // Grows whenever the world placement may have changed, here or above:
  // while it stays the same, so do position, rotation and scale.
  std::uint64_t PlacementVersion() const { return _placementVersion; }
  size_t GetSiblingIndex() const;
  void SetAsLastSibling();

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p) { Assign(_localPosition, p); }
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion q) { Assign(_localRotation, q.Normalized()); }
  Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { Assign(_localRotation, Quaternion::Euler(degrees)); }
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 s) { Assign(_localScale, s); }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LossyScale() const;
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }

  Matrix4x4 LocalToWorldMatrix() const { return World().matrix; }
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint3x4(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint3x4(world); }
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

  void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }
  void Rotate(Vector3 eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }
  // Turns the forward axis towards a world point.
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());

 private:
  friend class GameObject;
  friend class Runtime;
  void DetachFromParent();

  // The world placement, worked out from the parent chain when first read
  // after a change here or above, with the same arithmetic as walking the
  // chain on every read would use.
  struct WorldPlacement {
    Matrix4x4 matrix;
    Quaternion rotation;
    Vector3 scale;
  };
  const WorldPlacement& World() const;
  // This transform and everything below it must work their placement out again.
  void Moved();
  // Writing back the very value a field holds moves nothing: the placement
  // worked out before stays what it would be worked out again.
  template <class T>
  void Assign(T& field, const T& value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    Moved();
  }

  static constexpr size_t FewChildren = 4;

  GameObject& _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::One();
  mutable WorldPlacement _world;
  mutable bool _worldStale = true;  // when set, it is set on every transform below too
  std::uint64_t _placementVersion = 0;
};

}  // namespace Engine
