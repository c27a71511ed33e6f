#pragma once
// A tween of one value (float, Vector3, Color or Quaternion) read and written
// through a getter and a setter. Its start value is read when it first leaves
// its delay; it stops touching the value once its target object is destroyed.
#include <functional>
#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

namespace TweenBlend {
inline float Unclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 Unclamped(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color Unclamped(Color a, Color b, float t) {
  return {Unclamped(a.r, b.r, t), Unclamped(a.g, b.g, t), Unclamped(a.b, b.b, t), Unclamped(a.a, b.a, t)};
}
inline Quaternion Unclamped(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }
}  // namespace TweenBlend

template <class T>
class PropertyTween final : public TweenCore {
 public:
  PropertyTween(const Object& target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                float duration)
      : _target(target.Id()),
        _getter(std::move(getter)),
        _setter(std::move(setter)),
        _end(endValue),
        _duration(duration > 0 ? duration : 0) {}

  float Duration() const override { return _duration; }
  bool IsTargetAlive() const override { return _target.IsAlive() && TweenCore::IsTargetAlive(); }
  bool RefersTo(const Object& target) const override { return target.Id() == _target; }

 protected:
  void Startup() override {
    if (_target.IsAlive()) _start = _getter();
  }
  void Render(double /*from*/, double to, bool /*includeFrom*/) override {
    const float progress = _duration > 0 ? static_cast<float>(to / _duration) : 1.0f;
    Show(TweenBlend::Unclamped(_start, _end, progress));
  }
  void RenderStart() override { Show(_start); }

 private:
  void Show(T value) {
    if (_target.IsAlive()) _setter(value);
  }

  ObjectId _target;
  std::function<T()> _getter;
  std::function<void(T)> _setter;
  T _start{};
  T _end;
  float _duration;
};

}  // namespace Engine
