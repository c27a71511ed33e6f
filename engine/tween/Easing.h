#pragma once
// Easing curves: map a tween's linear progress in [0, 1] to the shaped progress
// that moves its value. OutBack overshoots, so results may leave [0, 1].
namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

class Easing {
 public:
  static float Evaluate(Ease ease, float progress);
};

}  // namespace Engine
