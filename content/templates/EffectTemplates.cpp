/*
 * Registers the particle bursts and the two arrow templates. The bursts differ only in their
 * numbers, so one builder serves them all, while the whole arrow and the broken one are put
 * together from shared parts. The flying arrow refers to its broken form and its spark by template
 * name, so those names have to stay registered along with it.
 */
#include "content/templates/EffectTemplates.h"

#include "content/audio/BattleSounds.h"
#include "content/audio/GameMixer.h"
#include "content/templates/ModelParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/Arrow.h"
#include "game/battle/BrokenArrow.h"

namespace Content::Templates {
namespace {

// Filled by position in the registrations below, so a change in the order of these fields silently
// changes every burst.
struct Burst {
  int count;
  float speed;
  float spread;
  float size;
  Engine::Color color;
};

void RegisterBurst(Engine::TemplateLibrary& templates, const char* name, Burst burst) {
  // The burst is captured by value, since the builder is kept by the library after this call's
  // parameter is gone.
  templates.Register(name, [burst](Engine::GameObject& root) {
    auto* effect = root.AddComponent<Engine::ParticleEffect>();
    effect->count = burst.count;
    effect->startSpeed = burst.speed;
    effect->spreadAngle = burst.spread;
    effect->size = burst.size;
    effect->startColor = burst.color;
  });
}

const Engine::Color Shaft = Engine::Color::FromHex("#8D6E63");
const Engine::Color Fletching = Engine::Color::FromHex("#E9EEF5");
constexpr float ArrowFlightTime = 0.6f;
// The curve's keys follow the parabola 4 * h * t * (1 - t). With h = 1.5 its slope is 6 at the
// start, 0 at the top and -6 at the end, which is why the end tangents are 4 * h; a new height
// needs no other change.
constexpr float ArrowArcHeight = 1.5f;
constexpr float BrokenArrowLifeTime = 2.0f;

void BuildArrow(Engine::GameObject& root) {
  auto* arrow = root.AddComponent<Vantor::Fight::Arrow>();
  arrow->_flySpeed = ArrowFlightTime;
  // Rises to its height at mid-flight and comes down on the point it was shot at.
  arrow->_flyCurve = Engine::AnimationCurve({{0, 0, 4 * ArrowArcHeight, 4 * ArrowArcHeight},
                                             {0.5f, ArrowArcHeight, 0, 0},
                                             {1, 0, -4 * ArrowArcHeight, -4 * ArrowArcHeight}});
  arrow->_brokenArrowTemplate = {BrokenArrowTemplate};
  arrow->_collisionEffect = {ArrowSparkParticle};
  arrow->_flyArrowSound = Audio::AttachSound(root.transform(), "FlySound", Audio::ArrowClip());
  // A cylinder stands along y; the quarter turn about x lays it along z, with the fletching at the
  // rear end.
  Part(root.transform(), "Shaft", Shapes::Cylinder(0.03f, 0.8f, 6), Shaft, {{}, {90, 0, 0}});
  Part(root.transform(), "Fletching", Shapes::Box({0.12f, 0.02f, 0.15f}), Fletching, {{0, 0, -0.35f}});
  auto* tip = root.AddComponent<Engine::SphereCollider>();
  tip->SetRadius(0.15f);
  tip->SetIsTrigger(true);
}

// Two halves that fade out together.
void BuildBrokenArrow(Engine::GameObject& root) {
  auto* broken = root.AddComponent<Vantor::Fight::BrokenArrow>();
  broken->_lifeTime = BrokenArrowLifeTime;
  // The target is the shaft's own colour with zero alpha, so only the opacity changes, and the
  // fade lasts exactly as long as the pieces live.
  broken->_setterColor._targetColor = Engine::Color(Shaft.r, Shaft.g, Shaft.b, 0);
  broken->_setterColor._duration = BrokenArrowLifeTime;
  // The sides give x = -0.1 turned by -25 degrees and x = 0.1 turned by 25, so the halves lie
  // askew to each other.
  for (float side : {-1.0f, 1.0f}) {
    Engine::GameObject* half = Part(root.transform(), "Segment", Shapes::Cylinder(0.03f, 0.4f, 6), Shaft,
                                    {{0.1f * side, 0.05f, 0}, {90, 25 * side, 0}});
    broken->_arrowSegments.emplace_back(half->AddComponent<Vantor::Fight::ArrowSegment>());
    broken->_setterColor._meshRenderers.emplace_back(half->GetComponent<Engine::MeshRenderer>());
  }
}

}  // namespace

void RegisterEffectTemplates(Engine::TemplateLibrary& templates) {
  // Read as 24 particles, start speed 3, spread angle 35, size 0.14, in white.
  RegisterBurst(templates, SpawnUnitParticle, {24, 3.0f, 35, 0.14f, Engine::Color::FromHex("#FFFFFF")});
  RegisterBurst(templates, MergeParticle, {40, 4.5f, 60, 0.18f, Engine::Color::FromHex("#F2C14E")});
  RegisterBurst(templates, TrashParticle, {30, 2.5f, 80, 0.16f, Engine::Color::FromHex("#6D6D6D")});
  RegisterBurst(templates, ArrowSparkParticle, {16, 3.5f, 50, 0.1f, Engine::Color::FromHex("#F2C14E")});
  templates.Register(ArrowTemplate, &BuildArrow);
  templates.Register(BrokenArrowTemplate, &BuildBrokenArrow);
}

}  // namespace Content::Templates
