#pragma once
// Tweens of interface elements: the colour and alpha of images and labels,
// the fill of an image, the alpha of a canvas group. Kept apart from the
// tween core so that it does not depend on the interface layer.
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace Engine::UI

namespace Engine {

class UiTweens {
 public:
  static Tween Color(UI::Graphic& graphic, Engine::Color endValue, float duration);
  // Only the alpha moves; the colour's other channels stay as they are each frame.
  static Tween Fade(UI::Graphic& graphic, float endAlpha, float duration);
  static Tween FillAmount(UI::Image& image, float endValue, float duration);
  static Tween Fade(UI::CanvasGroup& group, float endAlpha, float duration);
};

}  // namespace Engine
