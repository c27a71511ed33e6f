#pragma once
// The board's particle bursts: a new warrior arriving, two stacks merging, a
// stack thrown into the trash; and the archers' arrows with what they leave.
namespace Engine {
class TemplateLibrary;
}

namespace Content::Templates {

inline constexpr const char* SpawnUnitParticle = "SpawnUnitParticle";
inline constexpr const char* MergeParticle = "MergeParticle";
inline constexpr const char* TrashParticle = "TrashParticle";
inline constexpr const char* ArrowTemplate = "Arrow";
inline constexpr const char* BrokenArrowTemplate = "BrokenArrow";
inline constexpr const char* ArrowSparkParticle = "ArrowSpark";

void RegisterEffectTemplates(Engine::TemplateLibrary& templates);

}  // namespace Content::Templates
