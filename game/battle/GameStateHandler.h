#pragma once
// Decides how a battle ends, once: a win when the castle dies, a loss when the
// player has no warrior left. It then moves the level counters on, grants the
// currency and announces the amount granted.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vantor::Fight {

class Castle;
class WarriorsFightSpawner;

class GameStateHandler : public Engine::Component {
 public:
  // Scene data. Entry n - 1 of the bounty list belongs to level number n.
  Engine::Ref<WarriorsFightSpawner> _warriorsFightSpawner;
  Engine::Ref<Engine::AudioSource> _winSound;
  Engine::Ref<Engine::AudioSource> _failSound;
  std::vector<int> _bountyList;
  int _afterListBounty = 1000;
  float _minCurrencyPercent = 0.1f;

  // The currency granted.
  Engine::Event<int> PlayerWon;
  Engine::Event<int> PlayerFail;

  void OnEnable() override;
  void OnDisable() override;

  // `uniqueLevelsCount` is the number of castles in the castle list.
  void Init(Castle& castle, int uniqueLevelsCount);
  void OnCastleDied();
  void OnPlayerWarriorsDied();
  // Past the end of the list every level adds `_afterListBounty` to its last entry.
  int GetCurrencyForLevel(int completedLevels) const;

  int LevelNumber() const { return _levelNumber; }
  // How many times the castle list has been passed.
  int LevelLoop() const { return _levelLoop; }
  // 1 once the level number is past the castle list, else 0.
  int IsLevelRandom() const { return _isLevelRandom; }
  bool LevelCompleted() const { return _levelCompleted; }
  // How the battle ended and what it granted; none while it goes on.
  struct Result {
    bool won;
    int currency;
  };
  const std::optional<Result>& Outcome() const { return _outcome; }

 private:
  // True the first time only: a battle ends once.
  bool TryComplete(const Engine::Ref<Engine::AudioSource>& sound);
  void ReportLevelComplete(const std::string& result, int progress) const;
  void Grant(int amount, const Engine::Event<int>& outcome);

  Engine::Ref<Castle> _castle;
  int _levelNumber = 1;
  std::string _levelDiff;
  int _levelLoop = 0;
  int _isLevelRandom = 0;
  std::string _levelType;
  bool _levelCompleted = false;
  std::optional<Result> _outcome;
};

}  // namespace Vantor::Fight
