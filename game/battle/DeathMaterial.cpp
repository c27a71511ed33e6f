#include "game/battle/DeathMaterial.h"

namespace Vantor::Fight {

void DeathMaterial::SetDieMaterial() const {
  for (const auto& renderer : _skinnedMeshRenderers) {
    // A renderer already gone has nothing left to dress.
    if (!renderer) continue;
    renderer->SetSharedMaterials(Engine::Renderer::MaterialList(renderer->SharedMaterials().size(), _dieMaterial));
  }
}

}  // namespace Vantor::Fight
