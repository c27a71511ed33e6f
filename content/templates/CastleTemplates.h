#pragma once
// The castles of the levels, one template per level ("Castle_01" for the
// first): a model of stone blocks, towers and roofs that breaks into loose
// parts, the castle itself with its side tag and trigger, a trigger zone
// around it, a navigation obstacle over its ground, and its defenders, more,
// stronger and of more kinds from level to level, with a boss every fifth.
// The castle's front (its gate) stands on the template's origin and its body
// reaches back along +z, so that attackers coming along +z reach the gate.
#include <string>
#include <vector>

namespace Engine {
class TemplateLibrary;
}

namespace Content::Templates {

// The castle templates in level order: entry 0 serves level 1.
std::vector<std::string> CastleTemplateNames();
void RegisterCastleTemplates(Engine::TemplateLibrary& templates);

}  // namespace Content::Templates
