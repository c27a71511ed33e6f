#pragma once
// Tweens of a material's colour and alpha. A material is plain data shared
// between renderers, so the tween follows the lifetime of the object that
// owns the change (usually the renderer whose own instance it is).
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Material;

class MaterialTweens {
 public:
  static Tween Color(const Object& owner, std::shared_ptr<Material> material, Engine::Color endValue, float duration);
  // Only the alpha moves.
  static Tween Fade(const Object& owner, std::shared_ptr<Material> material, float endAlpha, float duration);
};

}  // namespace Engine
