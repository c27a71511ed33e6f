#pragma once
// Builders of the scenes in the build list.
namespace Content {
struct GameConfig;
}

namespace Content::Scenes {

void BuildStartScene(const GameConfig& config);
void BuildMergeScene();
void BuildFightScene();
// The loaders that exist but that no code opens.
void BuildUnusedScene();

}  // namespace Content::Scenes
