#pragma once
// Everything the game's scenes are made of: the build list and the templates.
namespace Engine {
class Runtime;
}

namespace Content {

// Registers the scenes of the build list and every template.
void RegisterAll(Engine::Runtime& runtime);
// A new run of the game: clears what lives across runs, registers the content,
// hooks the engine's start-up settings and opens the start scene.
void Boot(Engine::Runtime& runtime);

}  // namespace Content
