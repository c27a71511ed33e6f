/*
 * Turns two events, the castle's death and the loss of the player's warriors, into one final
 * result. Init must come first: it supplies the castle and fixes the level facts that both
 * analytics reports use. Either ending then passes TryComplete, reports, updates the stored
 * counters and ends in Grant, which pays out and notifies listeners.
 */
#include "game/battle/GameStateHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Exceptions.h"
#include "engine/core/SettingsStore.h"
#include "game/ads/KorvelAnalytics.h"
#include "game/battle/Castle.h"
#include "game/battle/WarriorsFightSpawner.h"
#include "game/progress/CurrencyHandler.h"
#include "game/progress/CurrencyMath.h"
#include "game/progress/CurrencyPrefs.h"

namespace Vantor::Fight {
namespace {

using Prefs::LevelLoadPrefs;

// The level being played; a damaged store's value below 1 counts as the first level.
int StoredLevelNumber() { return std::max(Engine::Settings::GetInt(LevelLoadPrefs::CompletedLevels, 1), 1); }

// The sum is made in 64 bits, so the largest int does not overflow before it is clamped.
void StoreIncremented(const char* key, int value) {
  Engine::Settings::SetInt(key, CurrencyMath::ClampToInt(std::int64_t{value} + 1));
}

// Runs after a win and a loss alike, while CompletedLevels moves on after a win alone. A missing
// counter reads as 1, so the first finished battle stores 2.
void CountFinishedBattle() {
  StoreIncremented(LevelLoadPrefs::LevelCount, Engine::Settings::GetInt(LevelLoadPrefs::LevelCount, 1));
}

}  // namespace

void GameStateHandler::OnEnable() {
  // A handler without a spawner (a test arena, say) only waits for the castle.
  if (_warriorsFightSpawner)
    _warriorsFightSpawner->PlayerWarriorsDied.Add(this, &GameStateHandler::OnPlayerWarriorsDied);
}

void GameStateHandler::OnDisable() {
  if (_warriorsFightSpawner)
    _warriorsFightSpawner->PlayerWarriorsDied.Remove(this, &GameStateHandler::OnPlayerWarriorsDied);
  if (_castle) _castle->Died.Remove(this, &GameStateHandler::OnCastleDied);
}

void GameStateHandler::Init(Castle& castle, int uniqueLevelsCount) {
  // Checked before anything is stored or subscribed, so a bad count leaves the handler unchanged.
  if (uniqueLevelsCount < 0)
    throw Engine::ArgumentOutOfRangeException(
        fmt::format("Castles count can't be less, than 0! Now it equals {0}", uniqueLevelsCount));
  _castle = &castle;
  castle.Died.Add(this, &GameStateHandler::OnCastleDied);
  _levelNumber = StoredLevelNumber();
  _levelDiff = castle.AnalyticsData().GetLevelDifficulty();
  // The + 1 keeps the divisor above zero when there are no castles. With 10 castles, level 10
  // gives loop 0 and random 0, level 11 gives 1 and 1, and level 22 gives loop 2.
  _levelLoop = _levelNumber / (uniqueLevelsCount + 1);
  _isLevelRandom = _levelNumber > uniqueLevelsCount ? 1 : 0;
  _levelType = castle.AnalyticsData().GetLevelType();
  if (auto* analytics = KorvelAnalytics::Instance())
    analytics->OnLevelStart(_levelNumber, castle.gameObject().Name(), _levelDiff, _levelLoop, _isLevelRandom,
                            _levelType);
}

// Both endings call this first. If the castle and the last warrior fall together, whichever event
// arrives first decides, and the other one plays no sound and grants nothing.
bool GameStateHandler::TryComplete(const Engine::Ref<Engine::AudioSource>& sound) {
  if (_levelCompleted) return false;
  if (sound) sound->Play();
  _levelCompleted = true;
  return true;
}

// Sends the level number kept since Init, so the report names the level played even though the
// stored counter may move on afterwards.
void GameStateHandler::ReportLevelComplete(const std::string& result, int progress) const {
  if (auto* analytics = KorvelAnalytics::Instance())
    analytics->OnLevelComplete(_levelNumber, _castle->gameObject().Name(), _levelDiff, _levelLoop, _isLevelRandom,
                               _levelType, result, progress);
}

void GameStateHandler::Grant(int amount, const Engine::Event<int>& outcome) {
  if (auto* currency = CurrencyHandler::Instance()) currency->IncreaseCurrencyAmount(amount);
  // The win flag comes from comparing addresses, so `outcome` must be this object's own PlayerWon
  // or PlayerFail. The result is stored before the event fires, so listeners can already read
  // Outcome().
  _outcome = Result{&outcome == &PlayerWon, amount};
  outcome.Invoke(amount);
}

void GameStateHandler::OnCastleDied() {
  if (!TryComplete(_winSound)) return;
  ReportLevelComplete("win", 100);
  CountFinishedBattle();
  // Read before the increment: with 4 stored, 5 is written back and the bounty of level 5 is
  // granted.
  const int completedLevels = StoredLevelNumber();
  StoreIncremented(LevelLoadPrefs::CompletedLevels, completedLevels);
  // The bounty of the level now ahead, not of the one just won.
  Grant(GetCurrencyForLevel(CurrencyMath::ClampToInt(std::int64_t{completedLevels} + 1)), PlayerWon);
}

void GameStateHandler::OnPlayerWarriorsDied() {
  if (!TryComplete(_failSound)) return;
  // Single precision throughout, so that the grant is the same on every machine.
  const int maxHealth = _castle->MaxHealth();
  // With 50 of 200 health left this is 75. A castle whose maximum is 0 counts as undamaged, which
  // avoids dividing by zero.
  const float destroyedPercent =
      maxHealth > 0
          ? (1.0f - static_cast<float>(_castle->CurrentHealth()) / static_cast<float>(maxHealth)) * 100.0f
          : 0.0f;
  ReportLevelComplete("fail", CurrencyMath::TruncateToInt(destroyedPercent));
  CountFinishedBattle();
  // A loss leaves CompletedLevels alone, so this is the bounty of the level just lost.
  const float bounty = static_cast<float>(GetCurrencyForLevel(StoredLevelNumber()));
  // Halves go to the even neighbour under the default rounding mode.
  const int earned = CurrencyMath::TruncateToInt(std::nearbyint(destroyedPercent / 100.0f * bounty));
  // The floor of the grant. With a bounty of 500 and a minimum of 0.1 it is 50: destroying 75
  // percent earns 375 and is paid as such, while 4 percent earns 20 and is raised to 50.
  const float least = _minCurrencyPercent * bounty;
  Grant(least < static_cast<float>(earned) ? earned : CurrencyMath::TruncateToInt(least), PlayerFail);
}

int GameStateHandler::GetCurrencyForLevel(int completedLevels) const {
  // An empty list has no last entry to extend from, so it is refused before back() is reached.
  if (_bountyList.empty()) throw Engine::ArgumentException("The bounty list of the battle is empty");
  if (completedLevels < 1)
    throw Engine::ArgumentOutOfRangeException(
        fmt::format("Level number can't be less, than 1! Now it equals {0}", completedLevels));
  const auto count = static_cast<std::int64_t>(_bountyList.size());
  if (count >= completedLevels) return _bountyList[static_cast<size_t>(completedLevels - 1)];
  // With entries 100, 200, 300 and a step of 1000, level 3 gives 300 and level 5 gives 300 + 2 *
  // 1000 = 2300. The 64-bit product keeps high levels from overflowing before the clamp.
  return CurrencyMath::ClampToInt(_bountyList.back() + (completedLevels - count) * std::int64_t{_afterListBounty});
}

}  // namespace Vantor::Fight
