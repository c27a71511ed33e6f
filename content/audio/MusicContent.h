#pragma once
// The scene's music object: the Music service playing the loop through the
// music group of the game's mixer, from the scene's start.
#include "engine/core/GameObject.h"

namespace Content::Audio {

Engine::GameObject* BuildMusic();

}  // namespace Content::Audio
