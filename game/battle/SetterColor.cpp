#include "game/battle/SetterColor.h"

#include "engine/tweengraphics/MaterialTweens.h"

namespace Vantor::Fight {

void SetterColor::SetColorSmooth() {
  for (const Engine::Ref<Engine::MeshRenderer>& renderer : _meshRenderers) {
    // A renderer removed from the model has nothing left to fade.
    if (!renderer) continue;
    for (const auto& material : renderer->Materials())
      Engine::MaterialTweens::Color(*renderer, material, _targetColor, _duration);
  }
}

}  // namespace Vantor::Fight
