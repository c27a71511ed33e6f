#pragma once
// The board's warriors: one template per kind and level. Swordsmen and
// archers are bought; the highest swordsman merges into a giant and the
// highest archer into an elephant; each chain ends in a template without a
// next level. Each template also fights: its battle parts wait switched off
// until the battle turns them on.
#include <string>
#include <vector>

#include "game/progress/WarriorType.h"

namespace Engine {
class TemplateLibrary;
}

namespace Content::Templates {

// Levels of each kind on the board.
int WarriorLevels(WarriorType kind);
// "SwordMan_2" and the like.
std::string WarriorTemplateName(WarriorType kind, int level);
// The castle's defender of that kind and level: "Defender_SwordMan_2". It
// fights for the other side and never stands on the board.
std::string DefenderTemplateName(WarriorType kind, int level);
// The data asset of a kind's templates, every level alike ("Giant": Data/WarriorData/Giant.json).
std::string WarriorDataName(WarriorType kind);
// Every kind's data asset name.
std::vector<std::string> WarriorDataNames();
// Every warrior template, kind by kind, level by level.
std::vector<std::string> WarriorTemplateNames();
void RegisterWarriorTemplates(Engine::TemplateLibrary& templates);

}  // namespace Content::Templates
