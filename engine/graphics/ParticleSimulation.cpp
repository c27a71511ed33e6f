#include "engine/graphics/ParticleSimulation.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/graphics/ParticleEffect.h"

namespace Engine {

ParticleSimulation::ParticleSimulation(Runtime& runtime) : _runtime(runtime) {
  runtime.Hooks().lateUpdate.push_back([this] { Step(); });
}

void ParticleSimulation::Track(ParticleEffect& effect) {
  if (std::find(_playing.begin(), _playing.end(), &effect) == _playing.end()) _playing.emplace_back(&effect);
}

void ParticleSimulation::Step() {
  const float deltaTime = _runtime.TimeData().deltaTime;
  // Simulating may destroy an effect's object, which only takes effect at the end of the frame.
  std::erase_if(_playing, [](const Ref<ParticleEffect>& effect) { return !effect || !effect->IsAlive(); });
  for (const auto& effect : std::vector<Ref<ParticleEffect>>(_playing))
    if (effect && effect->IsActiveAndEnabled()) effect->Simulate(deltaTime);
}

}  // namespace Engine
