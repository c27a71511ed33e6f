#pragma once
// Builds the battle from the stacks the board sent: takes them into this
// scene, fills one reserve per kind, creates the level's castle with health
// and attack made to match the board, and starts the outcome handling and the
// castle's health bar.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/battle/Castle.h"
#include "game/battle/CastleHealthView.h"
#include "game/battle/GameStateHandler.h"
#include "game/battle/WarriorPickView.h"
#include "game/battle/WarriorsFightSpawner.h"
#include "game/shell/SceneLoaders.h"

namespace Vantor::Fight {

class BattleSceneLoad : public Engine::Component, public Engine::SceneArgumentHandler<MergeObjectList> {
 public:
  // Scene data.
  Engine::Ref<WarriorsFightSpawner> _warriorsSpawner;
  Engine::Ref<WarriorPickView> _archersPickView;
  Engine::Ref<WarriorPickView> _swordmansPickView;
  Engine::Ref<WarriorPickView> _giantsPickView;
  Engine::Ref<WarriorPickView> _elephantsPickView;
  std::vector<Engine::TemplateRef<Castle>> _castlesList;
  Engine::Ref<Engine::GameObject> _castleSpawnPoint;
  int _castleIndexStartRandomIndex = 1;
  Engine::Ref<CastleHealthView> _castleHealthView;
  Engine::Ref<GameStateHandler> _gameStateHandler;

  void OnSceneLoaded(MergeObjectList argument) override;

  Castle* CurrentCastle() const { return _currentCastle.Get(); }
  // The list position the castle of a level comes from: the level's own entry,
  // or past the end of the list a fresh draw from the start index on.
  static int CastleIndexForLevel(int levelNumber, int castleCount, int startRandomIndex);

 private:
  struct Reserves {
    std::vector<Engine::Ref<Warrior>> archers, swordmans, giants, elephants;
  };
  static Reserves ParseMergeObjectsList(const std::vector<Engine::Ref<Merge::MergeObject>>& mergeObjects);
  void InitViews(const Reserves& reserves);
  void InitCastle(const std::vector<Engine::Ref<Merge::MergeObject>>& mergeObjects);

  Engine::Ref<Castle> _currentCastle;
};

}  // namespace Vantor::Fight
