/*
 * Sets the battle up in a fixed order from one call, OnSceneLoaded. The stacks enter this scene
 * first, then their warriors are sorted into reserves for the spawner and the pick views, and then
 * the castle is created and given health and attack computed from the same stacks. The outcome
 * handler and the health bar come last because they take the castle that InitCastle has just
 * stored. A missing list counts as an empty one.
 */
#include "game/battle/BattleSceneLoad.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "game/ads/AppmetricaManager.h"
#include "game/battle/CastleParametrsFormula.h"
#include "game/board/MergeObject.h"
#include "game/progress/CurrencyPrefs.h"

namespace Vantor::Fight {
namespace {

// A level number counted from 1, which is also the value when nothing is stored.
int LevelNumber() { return Engine::Settings::GetInt(Prefs::LevelLoadPrefs::CompletedLevels, 1); }

// A pass takes the warriors of exactly its class: a subclass of a kind is none of the four.
template <class Kind>
bool IsExactly(const Warrior& warrior) {
  return typeid(warrior) == typeid(Kind);
}

}  // namespace

void BattleSceneLoad::OnSceneLoaded(MergeObjectList argument) {
  Core::AppmetricaManager::LogEvent(fmt::format("start_level_{0}", LevelNumber()));
  const std::vector<Engine::Ref<Merge::MergeObject>> mergeObjects =
      argument ? *argument : std::vector<Engine::Ref<Merge::MergeObject>>{};
  Engine::Runtime& runtime = Engine::Runtime::Current();
  for (const auto& stack : mergeObjects) {
    if (!stack) continue;
    runtime.MoveGameObjectToScene(&stack->gameObject(), *gameObject().GetScene());
    stack->SwitchToBattleState();
  }
  InitViews(ParseMergeObjectsList(mergeObjects));
  InitCastle(mergeObjects);
  _gameStateHandler->Init(*_currentCastle, static_cast<int>(_castlesList.size()));
  _castleHealthView->Init(*_currentCastle);
}

BattleSceneLoad::Reserves BattleSceneLoad::ParseMergeObjectsList(
    const std::vector<Engine::Ref<Merge::MergeObject>>& mergeObjects) {
  Reserves reserves;
  // One warrior stands for its whole stack: a stack of 3 archers adds three references to the same
  // Warrior, not three warriors.
  const auto pass = [&mergeObjects](std::vector<Engine::Ref<Warrior>>& reserve, auto isKind, bool oncePerStack) {
    for (const auto& stack : mergeObjects) {
      Warrior* warrior = stack ? stack->Warrior() : nullptr;
      if (warrior == nullptr || !isKind(*warrior)) continue;
      const int units = oncePerStack ? 1 : stack->Amount();
      for (int unit = 0; unit < units; ++unit) reserve.emplace_back(warrior);
    }
  };
  pass(reserves.archers, IsExactly<Archer>, false);
  pass(reserves.swordmans, IsExactly<SwordMan>, false);
  pass(reserves.giants, IsExactly<Giant>, false);
  // An elephant stack deploys one elephant, whatever its unit count.
  pass(reserves.elephants, IsExactly<Elephant>, true);
  return reserves;
}

void BattleSceneLoad::InitViews(const Reserves& reserves) {
  _warriorsSpawner->Init(reserves.archers, reserves.swordmans, reserves.giants, reserves.elephants,
                         {_archersPickView, _swordmansPickView, _giantsPickView, _elephantsPickView});
  _archersPickView->Init(static_cast<int>(reserves.archers.size()));
  _swordmansPickView->Init(static_cast<int>(reserves.swordmans.size()));
  _giantsPickView->Init(static_cast<int>(reserves.giants.size()));
  _elephantsPickView->Init(static_cast<int>(reserves.elephants.size()));
}

// Levels count from 1 and list positions from 0: with 10 castles and start index 4, level 3 takes
// position 2, while level 11 draws from 3 to 9. A level below 1 gives a negative index, which
// InitCastle's bounds-checked lookup turns into an exception.
int BattleSceneLoad::CastleIndexForLevel(int levelNumber, int castleCount, int startRandomIndex) {
  const int index = levelNumber - 1;
  if (index < castleCount) return index;
  // Range's upper end is exclusive: this draws from start - 1 to count - 1 inclusive.
  return Engine::Random::Range(startRandomIndex - 1, castleCount);
}

void BattleSceneLoad::InitCastle(const std::vector<Engine::Ref<Merge::MergeObject>>& mergeObjects) {
  const int index =
      CastleIndexForLevel(LevelNumber(), static_cast<int>(_castlesList.size()), _castleIndexStartRandomIndex);
  Engine::GameObject* copy = Engine::Runtime::Current().Templates().InstantiateAsChild(
      _castlesList.at(static_cast<size_t>(index)).name, _castleSpawnPoint->transform());
  _currentCastle = copy->GetComponent<Castle>();
  Castle& castle = *_currentCastle;
  // The formulas read the times, the warrior count and the attack limit from the castle itself, so
  // the copy has to exist first.
  const int health = CastleParametrsFormula::GetCastleHealth(mergeObjects, castle.LevelCompleteTime());
  const int attack = CastleParametrsFormula::GetCastleAttackPower(mergeObjects, castle.WarriorsCount(),
                                                                  castle.LevelFailTime(), castle.MaxAttackPower());
  // Castle::Start announces the maximum health set here, so this has to come before it.
  castle.Init(health, attack);
}

}  // namespace Vantor::Fight
