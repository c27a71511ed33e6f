#pragma once
// Moves every playing particle effect on once a frame, in the late update
// with the frame's game time, so a paused game (time scale 0) freezes them.
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class ParticleEffect;
class Runtime;

class ParticleSimulation {
 public:
  explicit ParticleSimulation(Runtime& runtime);

  // An effect with particles in the air; each is simulated until it has none.
  void Track(ParticleEffect& effect);

 private:
  void Step();

  Runtime& _runtime;
  std::vector<Ref<ParticleEffect>> _playing;
};

}  // namespace Engine
