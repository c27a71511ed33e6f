/*
 * Throws bursts of particles and moves them on until their lifetime is over. Play fills the list
 * and registers the effect with ParticleSimulation, whose late update calls Simulate; that ages,
 * moves and removes particles and may finally destroy the object. Random numbers come from the
 * current Runtime, so the order of draws affects a seeded run.
 */
#include "engine/graphics/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/graphics/ParticleSimulation.h"

namespace Engine {

namespace {
constexpr float StandardGravity = 9.81f;
}

void ParticleEffect::Play() {
  RandomGenerator& random = Runtime::Current().Rng();
  // With randomness 0.3 and lifetime 0.8, particles live between 0.56 and 0.8 seconds.
  const float spread = std::clamp(randomness, 0.0f, 1.0f);
  const Vector3 origin = transform().Position();
  for (int i = 0; i < count; ++i) {
    const Vector3 direction = RandomDirection();
    const float speed = startSpeed * random.Range(1.0f - spread, 1.0f);
    const float life = lifetime * random.Range(1.0f - spread, 1.0f);
    // The minimum life keeps ColorOf from dividing by zero.
    _particles.push_back({origin, direction * speed, 0.0f, std::max(life, 1e-3f)});
  }
  if (!_particles.empty()) Runtime::Current().Service<ParticleSimulation>().Track(*this);
}

Vector3 ParticleEffect::RandomDirection() const {
  RandomGenerator& random = Runtime::Current().Rng();
  // Uniform over the cone's cap of the unit sphere: cos(theta) evenly between cos(spread) and 1.
  const float cosSpread = std::cos(std::clamp(spreadAngle, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f);
  // Drawing the angle itself evenly would crowd particles around the axis. A spread of 180 gives
  // cosines from -1 to 1, the whole sphere.
  const float cosTheta = random.Range(cosSpread, 1.0f);
  // Rounding can push the squared cosine past 1, and the root of a negative number is NaN.
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  return transform().Rotation() * Vector3(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
}

void ParticleEffect::Clear() { _particles.clear(); }

Color ParticleEffect::ColorOf(const Particle& particle) const {
  if (!fadeOut) return startColor;
  return startColor.WithAlpha(startColor.a * std::clamp(1.0f - particle.age / particle.lifetime, 0.0f, 1.0f));
}

void ParticleEffect::Simulate(float deltaTime) {
  if (_particles.empty()) return;
  const Vector3 fall = Vector3::Down() * (gravity * StandardGravity * deltaTime);
  for (Particle& p : _particles) {
    // Velocity changes before position, so this step's gravity already counts in the movement.
    p.velocity += fall;
    p.position += p.velocity * deltaTime;
    p.age += deltaTime;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  // Reached only when the last particle has just expired; an effect emptied by Clear returns at
  // the top.
  if (_particles.empty() && destroyOnFinish) Runtime::Current().Destroy(&gameObject());
}

void ParticleEffect::OnEnable() {
  if (_wasEnabled) return;
  // Set even when playOnAwake is off, so turning that on later does not make a re-enable play.
  _wasEnabled = true;
  if (playOnAwake) Play();
}

}  // namespace Engine
