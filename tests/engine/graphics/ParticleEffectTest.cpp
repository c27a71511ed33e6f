/*
 * Plays particle bursts in a stepped runtime and checks how long they live, how they move and
 * spread, and whether a seed repeats them. Tests set the effect's fields through MakeEffect while
 * its object is inactive, then step the clock and read the particles back from the effect. Where
 * the burst must wait for further setup, playOnAwake is turned off and Play is called by hand.
 */
#include <gtest/gtest.h>

#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/RenderScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::ParticleEffect;
using Engine::Vector3;

class ParticleEffectTest : public Testing::EngineFixture {
 protected:
  // Configured before its first enable, as a template would be.
  ParticleEffect* MakeEffect(std::function<void(ParticleEffect&)> configure) {
    auto* object = Make("Burst");
    // Must come before AddComponent: on an active object the effect could be enabled, and burst
    // with its default settings, before configure has run.
    object->SetActive(false);
    auto* effect = object->AddComponent<ParticleEffect>();
    configure(*effect);
    object->SetActive(true);
    return effect;
  }
};

TEST_F(ParticleEffectTest, BurstEndsAndRemovesItsObject) {
  auto* effect = MakeEffect([](ParticleEffect& e) {
    e.count = 12;
    e.lifetime = 0.5f;
  });
  // A Ref can be asked whether the object still exists. The raw effect pointer must not be used
  // once the burst has ended, because the component goes with its object.
  Engine::Ref<Engine::GameObject> object(&effect->gameObject());
  EXPECT_EQ(effect->Particles().size(), 12u);
  StepSeconds(0.2);
  EXPECT_TRUE(effect->IsAlive());
  EXPECT_EQ(Engine::RenderScene::Particles(*runtime).size(), effect->Particles().size());
  // Brings the total to 0.55 s, just past the lifetime of 0.5 s.
  StepSeconds(0.35);
  EXPECT_FALSE(object);
  EXPECT_TRUE(Engine::RenderScene::Particles(*runtime).empty());
}

TEST_F(ParticleEffectTest, KeptObjectAndPlayOnDemand) {
  auto* effect = MakeEffect([](ParticleEffect& e) {
    e.playOnAwake = false;
    e.destroyOnFinish = false;
    e.lifetime = 0.1f;
  });
  Step();
  EXPECT_FALSE(effect->IsAlive());
  effect->Play();
  EXPECT_TRUE(effect->IsAlive());
  StepSeconds(0.2);
  EXPECT_FALSE(effect->IsAlive());
  // One more step gives a removal that was put off to a later frame the chance to show.
  Step();
  EXPECT_TRUE(effect->gameObject().IsAlive());
}

TEST_F(ParticleEffectTest, ParticlesFallUnderGravityAndFade) {
  auto* effect = MakeEffect([](ParticleEffect& e) {
    e.count = 3;
    e.startSpeed = 0;
    e.randomness = 0;
    e.lifetime = 1;
    e.startColor = {1, 0.5f, 0, 0.8f};
  });
  effect->transform().SetPosition({0, 5, 0});  // after the burst left: particles live in world space
  StepSeconds(0.5);
  for (const auto& particle : effect->Particles()) {
    // From rest the fall is g · t² / 2 = 0.5 · 9.81 · 0.25, about 1.23 m, counted from the
    // emission height 0 and not from 5. The alpha has fallen from 0.8 to 0.4 halfway through the
    // life of 1 s.
    EXPECT_NEAR(particle.position.y, -0.5f * 9.81f * 0.25f, 0.05f);
    EXPECT_NEAR(effect->ColorOf(particle).a, 0.4f, 0.01f);
  }
}

TEST_F(ParticleEffectTest, DirectionsStayInTheConeAroundTheObjectsUp) {
  auto* effect = MakeEffect([](ParticleEffect& e) {
    e.playOnAwake = false;
    e.count = 200;
    e.spreadAngle = 30;
    e.gravity = 0;
  });
  effect->transform().SetEulerAngles({90, 0, 0});  // up now points along +z
  // Played only after the turn, since the directions are drawn from the object's up at emission.
  // The bound below is cos 30°, about 0.866, so spreadAngle is measured from the axis to the side
  // of the cone.
  effect->Play();
  const Vector3 axis = effect->transform().Up();
  for (const auto& particle : effect->Particles())
    EXPECT_GE(Vector3::Dot(particle.velocity.Normalized(), axis), std::cos(30 * 3.14159265f / 180) - 1e-4f);
}

TEST_F(ParticleEffectTest, SameSeedSameBurst) {
  auto burst = [this] {
    // A new runtime with the same seed starts the random sequence afresh for each call.
    MakeRuntime({.seed = 42});
    auto* effect = MakeEffect([](ParticleEffect& e) { e.spreadAngle = 180; });
    Step(3);
    std::vector<Vector3> positions;
    for (const auto& particle : effect->Particles()) positions.push_back(particle.position);
    return positions;
  };
  const auto first = burst();
  EXPECT_EQ(first, burst());
  // Two empty bursts would also compare equal, so this keeps the test from passing on nothing.
  EXPECT_GT(first.size(), 0u);
}

TEST_F(ParticleEffectTest, PausedGameFreezesParticles) {
  auto* effect = MakeEffect([](ParticleEffect& e) { e.lifetime = 0.2f; });
  runtime->TimeData().timeScale = 0;
  StepSeconds(1);
  EXPECT_TRUE(effect->IsAlive());
}

}  // namespace
