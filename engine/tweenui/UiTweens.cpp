/*
 * Starts tweens of interface elements by wrapping their accessors in lambdas for Tweens::To. The
 * element itself is the target, so the tween follows the component's lifetime and the bare
 * pointers in the lambdas are used only while it does.
 */
#include "engine/tweenui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine {

Tween UiTweens::Color(UI::Graphic& graphic, Engine::Color endValue, float duration) {
  UI::Graphic* g = &graphic;
  return Tweens::To(
      graphic, [g] { return g->GetColor(); }, [g](Engine::Color c) { g->SetColor(c); }, endValue, duration);
}

Tween UiTweens::Fade(UI::Graphic& graphic, float endAlpha, float duration) {
  UI::Graphic* g = &graphic;
  // The tweened value is the alpha alone, and each step puts it into the graphic's current colour,
  // so a colour set meanwhile is kept.
  return Tweens::To(
      graphic, [g] { return g->GetColor().a; }, [g](float a) { g->SetColor(g->GetColor().WithAlpha(a)); }, endAlpha,
      duration);
}

Tween UiTweens::FillAmount(UI::Image& image, float endValue, float duration) {
  UI::Image* i = &image;
  return Tweens::To(
      image, [i] { return i->FillAmount(); }, [i](float amount) { i->SetFillAmount(amount); }, endValue, duration);
}

Tween UiTweens::Fade(UI::CanvasGroup& group, float endAlpha, float duration) {
  UI::CanvasGroup* g = &group;
  return Tweens::To(
      group, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration);
}

}  // namespace Engine
