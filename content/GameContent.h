#pragma once
// Everything the game's scenes are made of: the build list and the templates.
namespace Engine {
class Runtime;
}

namespace Content {

// Registers the three scenes (and the unused loaders' scenes) and every template.
void RegisterAll(Engine::Runtime& runtime);

}  // namespace Content
