#pragma once
// Starting tweens: a value of any object through a getter and a setter, and
// the usual moves, scales and turns of a transform. Every tween here follows
// the lifetime of its target and uses the OutQuad ease unless told otherwise.
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Transform;

class Tweens {
 public:
  static Tween To(const Object& target, std::function<float()> getter, std::function<void(float)> setter,
                  float endValue, float duration);
  static Tween To(const Object& target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                  Vector3 endValue, float duration);
  static Tween To(const Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
                  Color endValue, float duration);

  // World position.
  static Tween Move(Transform& transform, Vector3 endValue, float duration);
  static Tween LocalMove(Transform& transform, Vector3 endValue, float duration);
  // Local scale.
  static Tween Scale(Transform& transform, Vector3 endValue, float duration);
  static Tween Scale(Transform& transform, float uniformEndValue, float duration);
  // World rotation to the given Euler angles (degrees), the short way round.
  static Tween Rotate(Transform& transform, Vector3 endEulerAngles, float duration);

  // Kills every running tween of the target, and every sequence holding one; returns how many.
  static int Kill(const Object& target, bool complete = false);
  // The tweens of a transform are those of its object.
  static int Kill(const Transform& target, bool complete = false);
};

}  // namespace Engine
