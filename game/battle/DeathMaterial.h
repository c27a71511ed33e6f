#pragma once
// The material a dead warrior wears: at death every slot of every listed
// renderer of its model takes the one death material.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace Vantor::Fight {

class DeathMaterial {
 public:
  // Scene data.
  std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> _skinnedMeshRenderers;
  std::shared_ptr<Engine::Material> _dieMaterial;

  bool IsMaterialAbleToChanged() const { return _dieMaterial != nullptr && !_skinnedMeshRenderers.empty(); }
  void SetDieMaterial() const;
};

}  // namespace Vantor::Fight
