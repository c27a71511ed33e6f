// The board the bot brings to level 10, shared by the benches that play that
// level's battle: the battle step's headless run and the renderer's frame.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay/BattlePlan.h"
#include "engine/core/SettingsStore.h"
#include "game/progress/CustomPrefs.h"
#include "game/progress/CurrencyPrefs.h"
#include "game/progress/MergeUnitsList.h"
#include "game/progress/MergeUnitsListFormat.h"
#include "game/progress/SaveLoadSystem.h"
#include "game/tutorials/FightTutorial.h"
#include "game/tutorials/MergeTutorial.h"

namespace BenchLevels {

// The board the bot brings to level 10 (strength 67, as its balance runs
// measure), and its reserves for the battle.
struct LevelBoard {
  int level;
  std::vector<MergeUnitData> stacks;
  nlohmann::ordered_json reserves;
};

inline LevelBoard BoardForLevel10() {
  using W = WarriorType;
  return {10,
          {{0, 1, 2, W::Giant}, {1, 3, 3, W::Swordman}, {2, 2, 3, W::Swordman}, {3, 1, 3, W::Swordman},
           {4, 3, 2, W::Archer}, {5, 2, 3, W::Archer}},
          {{"Giant", 2}, {"Swordman", 9}, {"Archer", 5}}};
}

// The bot's held-pointer sweeps for its reserves: strongest kind first.
inline std::string BotSweeps(nlohmann::ordered_json reserves) {
  nlohmann::ordered_json battle{{"reserves", std::move(reserves)}};
  std::string lines;
  for (int done = 0;; ++done) {
    const std::string line = Autoplay::BattlePlan(battle, done).NextDeployment();
    if (line.empty()) return lines;
    lines += line;
    battle["reserves"][line.substr(6, line.find(' ', 6) - 6)] = 0;
  }
}

// The progress and the board save of a player who reached the board's level,
// with the tutorials behind them, written for the runtime about to boot.
inline void SaveProgressFor(const LevelBoard& board) {
  Engine::Settings::SetInt(Vantor::Merge::MergeTutorial::KEY_TUTORIAL, Vantor::Merge::MergeTutorial::COUNT_TUTORIALS);
  CustomPrefs::SetBool(Vantor::Fight::FightTutorial::FightTutorialShown, true);
  Engine::Settings::SetInt(Prefs::LevelLoadPrefs::CompletedLevels, board.level);
  MergeUnitsList list;
  for (const MergeUnitData& stack : board.stacks) list.AddUnitData(stack);
  SaveLoadSystem::SaveLoadSystem<MergeUnitsList>("MergeData").SaveData(list);
}

}  // namespace BenchLevels
