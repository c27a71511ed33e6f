#pragma once
// The board's particle bursts: a new warrior arriving, two stacks merging, a
// stack thrown into the trash.
namespace Engine {
class TemplateLibrary;
}

namespace Content::Templates {

inline constexpr const char* SpawnUnitParticle = "SpawnUnitParticle";
inline constexpr const char* MergeParticle = "MergeParticle";
inline constexpr const char* TrashParticle = "TrashParticle";

void RegisterEffectTemplates(Engine::TemplateLibrary& templates);

}  // namespace Content::Templates
