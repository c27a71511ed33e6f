#pragma once
// A burst of particles (sparks, dust, smoke puffs): on Play it throws `count`
// particles from its object's position in a cone around the object's up axis;
// they fly in world space under gravity and fade out over their lifetime. It
// plays on its first enable when `playOnAwake` is set, and removes its object
// once the last particle is gone when `destroyOnFinish` is set. Directions,
// speeds and lifetimes come from the engine's seeded random generator.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

class ParticleEffect : public Component {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
  };

  int count = 20;
  float lifetime = 0.8f;     // seconds; each particle lives 1 - randomness .. 1 times this
  float startSpeed = 3.0f;   // metres per second; each particle gets 1 - randomness .. 1 times this
  float randomness = 0.3f;   // 0..1
  float spreadAngle = 45;    // degrees from the up axis; 180 throws in every direction
  float gravity = 1;         // times the standard 9.81 m/s² downwards
  Color startColor = Color::White();
  float size = 0.15f;        // metres
  bool fadeOut = true;       // alpha falls to 0 over a particle's life
  bool playOnAwake = true;
  bool destroyOnFinish = true;

  // Adds a burst; a burst already in the air keeps flying.
  void Play();
  // Removes every particle at once (the object stays).
  void Clear();
  // Particles are in the air. (Hides Object::IsAlive, which tells whether the component still exists.)
  bool IsAlive() const { return !_particles.empty(); }
  const std::vector<Particle>& Particles() const { return _particles; }
  Color ColorOf(const Particle& particle) const;

  // Moves every particle on by `deltaTime`; the effect's object goes when the
  // last one dies and destroyOnFinish is set.
  void Simulate(float deltaTime);

  void OnEnable() override;

 private:
  friend class Listed<ParticleEffect>;
  Listed<ParticleEffect>& Listing() { return _listing; }
  Vector3 RandomDirection() const;

  Listed<ParticleEffect> _listing{*this};  // the frame's draws look among the effects, not through the scenes

  std::vector<Particle> _particles;
  bool _wasEnabled = false;
};

}  // namespace Engine
