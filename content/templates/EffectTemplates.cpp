#include "content/templates/EffectTemplates.h"

#include "engine/core/Templates.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/core/GameObject.h"

namespace Content::Templates {
namespace {

struct Burst {
  int count;
  float speed;
  float spread;
  float size;
  Engine::Color color;
};

void RegisterBurst(Engine::TemplateLibrary& templates, const char* name, Burst burst) {
  templates.Register(name, [burst](Engine::GameObject& root) {
    auto* effect = root.AddComponent<Engine::ParticleEffect>();
    effect->count = burst.count;
    effect->startSpeed = burst.speed;
    effect->spreadAngle = burst.spread;
    effect->size = burst.size;
    effect->startColor = burst.color;
  });
}

}  // namespace

void RegisterEffectTemplates(Engine::TemplateLibrary& templates) {
  RegisterBurst(templates, SpawnUnitParticle, {24, 3.0f, 35, 0.14f, Engine::Color::FromHex("#FFFFFF")});
  RegisterBurst(templates, MergeParticle, {40, 4.5f, 60, 0.18f, Engine::Color::FromHex("#F2C14E")});
  RegisterBurst(templates, TrashParticle, {30, 2.5f, 80, 0.16f, Engine::Color::FromHex("#6D6D6D")});
}

}  // namespace Content::Templates
