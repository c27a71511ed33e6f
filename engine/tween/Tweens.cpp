/*
 * Builds property tweens from a getter, a setter and an end value, and hands them to the current
 * runtime's TweenManager. Both the general and the transform functions end in Start, which returns
 * a handle sharing the core with the manager. A runtime must therefore be current when a tween is
 * started or killed by target.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {
template <class T>
Tween Start(const Object& target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
            float duration) {
  auto core = std::make_shared<PropertyTween<T>>(target, std::move(getter), std::move(setter), endValue, duration);
  // The manager shares ownership, so a tween plays on even when the caller discards the returned
  // handle. It takes every tween as top-level; one that later joins a sequence is skipped there
  // and removed.
  Runtime::Current().Service<TweenManager>().Add(core);
  return Tween(core);
}
}  // namespace

Tween Tweens::To(const Object& target, std::function<float()> getter, std::function<void(float)> setter,
                 float endValue, float duration) {
  return Start<float>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(const Object& target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 Vector3 endValue, float duration) {
  return Start<Vector3>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(const Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
                 Color endValue, float duration) {
  return Start<Color>(target, std::move(getter), std::move(setter), endValue, duration);
}

// The lambdas hold a bare pointer to the transform. The game object is passed as the target,
// because the manager checks that the target is alive before each step calls them. Their value
// type also picks the matching To overload.
Tween Tweens::Move(Transform& transform, Vector3 endValue, float duration) {
  Transform* t = &transform;
  return To(
      transform.gameObject(), [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, endValue,
      duration);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 endValue, float duration) {
  Transform* t = &transform;
  return To(
      transform.gameObject(), [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
      endValue, duration);
}

Tween Tweens::Scale(Transform& transform, Vector3 endValue, float duration) {
  Transform* t = &transform;
  return To(
      transform.gameObject(), [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endValue,
      duration);
}

// One factor serves all three axes: 2 gives the end scale One * 2.
Tween Tweens::Scale(Transform& transform, float uniformEndValue, float duration) {
  return Scale(transform, Vector3::One() * uniformEndValue, duration);
}

Tween Tweens::Rotate(Transform& transform, Vector3 endEulerAngles, float duration) {
  Transform* t = &transform;
  // No To overload takes a quaternion, so this calls Start directly; the type is spelled out
  // because it cannot be deduced from lambdas.
  return Start<Quaternion>(
      transform.gameObject(), [t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); },
      Quaternion::Euler(endEulerAngles), duration);
}

int Tweens::Kill(const Object& target, bool complete) {
  return Runtime::Current().Service<TweenManager>().Kill(target, complete);
}

// Matches the transform functions above, which register the game object and not the transform as
// target.
int Tweens::Kill(const Transform& target, bool complete) { return Kill(target.gameObject(), complete); }

}  // namespace Engine
