#pragma once
// Fades a leftover's look: every material of the listed renderers moves to one
// colour over a fixed time. Plain data kept inside the component that owns it.
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Color.h"

namespace Vantor::Fight {

class SetterColor {
 public:
  // Scene data.
  Engine::Color _targetColor = Engine::Color::White();
  float _duration = 0;
  std::vector<Engine::Ref<Engine::MeshRenderer>> _meshRenderers;

  // Each renderer's own material instances change, so copies sharing a template fade alone.
  void SetColorSmooth();
};

}  // namespace Vantor::Fight
