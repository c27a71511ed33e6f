#pragma once
// Builders of the scenes in the build list.
namespace Content::Scenes {

void BuildStartScene();
void BuildMergeScene();
void BuildFightScene();
// The loaders that exist but that no code opens.
void BuildUnusedScene();

}  // namespace Content::Scenes
