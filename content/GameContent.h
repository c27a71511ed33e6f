#pragma once
// Everything the game's scenes are made of: the build list and the templates.
#include "content/GameConfig.h"

namespace Engine {
class Runtime;
}

namespace Content {

// Registers the scenes of the build list, every template and the combat AI's
// tasks for the warriors' trees; the start scene hands the build settings to
// the services it holds.
void RegisterAll(Engine::Runtime& runtime, const GameConfig& config = {});
// A new run of the game: clears what lives across runs, sets up the ad SDK,
// registers the content, hooks the engine's start-up settings and opens the
// start scene. Raises an argument error for ad settings that are not valid.
void Boot(Engine::Runtime& runtime, const GameConfig& config = {});

}  // namespace Content
