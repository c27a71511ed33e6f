/*
 * Tweens a material's colour or alpha through Tweens::To, with a separate owner as the target. The
 * lambdas share ownership of the material, so it lives at least as long as they do.
 */
#include "engine/tweengraphics/MaterialTweens.h"

#include "engine/core/Exceptions.h"
#include "engine/graphics/Material.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {
// Rejects a null material when the tween is requested, before a later frame could call through it.
std::shared_ptr<Material> Checked(std::shared_ptr<Material> material) {
  if (material == nullptr) throw NullReferenceException();
  return material;
}
}  // namespace

Tween MaterialTweens::Color(const Object& owner, std::shared_ptr<Material> material, Engine::Color endValue,
                            float duration) {
  auto m = Checked(std::move(material));
  return Tweens::To(
      owner, [m] { return m->Color(); }, [m](Engine::Color c) { m->SetColor(c); }, endValue, duration);
}

Tween MaterialTweens::Fade(const Object& owner, std::shared_ptr<Material> material, float endAlpha, float duration) {
  auto m = Checked(std::move(material));
  // Each step reads the colour afresh, so changes made elsewhere to red, green or blue survive the
  // fade.
  return Tweens::To(
      owner, [m] { return m->Color().a; }, [m](float a) { m->SetColor(m->Color().WithAlpha(a)); }, endAlpha,
      duration);
}

}  // namespace Engine
