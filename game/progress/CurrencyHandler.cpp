/*
 * Keeps the balance and three price levels in memory, loads them from settings in Awake and writes
 * each back when it changes. Purchases go through TryBuyUpgrade, which checks the balance, takes
 * the cost and only then raises the level. Balance changes are announced through
 * CurrencyAmountChanged, whose flag is true for an increase.
 */
#include "game/progress/CurrencyHandler.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SettingsStore.h"
#include "game/progress/CurrencyMath.h"
#include "game/progress/CurrencyPrefs.h"

using Prefs::CurrencyPrefs;

void CurrencyHandler::Awake() {
  using CurrencyMath::StoredCount;
  _currentCurrencyAmount = StoredCount(Engine::Settings::GetInt(CurrencyPrefs::CurrencyAmount, 0));
  _currentWarriorLevel = StoredCount(Engine::Settings::GetInt(CurrencyPrefs::AddUnitLevel, 0));
  _currentArcherLevel = StoredCount(Engine::Settings::GetInt(CurrencyPrefs::UpgradeUnitAmountLevel, 0));
  _currentCellLevel = StoredCount(Engine::Settings::GetInt(CurrencyPrefs::CellsBought, 0));
}

// The price is linear: a start of 100, a modifier of 25 and level 3 give 100 + 3 * 25 = 175. The
// sum is formed in 64 bits so that a high level can't overflow int before the clamp.
int CurrencyHandler::Price(int startCost, int level, int costModifier) {
  return CurrencyMath::ClampToInt(std::int64_t{startCost} + std::int64_t{level} * costModifier);
}

void CurrencyHandler::Start() { CurrencyAmountChanged.Invoke(_currentCurrencyAmount, false); }

void CurrencyHandler::CheckNotNegative(int amount) {
  if (amount < 0)
    throw Engine::ArgumentOutOfRangeException(
        fmt::format("Currency amount can't be less, than 0! Now it equals {0}.", amount));
}

void CurrencyHandler::IncreaseCurrencyAmount(int amount) {
  CheckNotNegative(amount);
  _currentCurrencyAmount = CurrencyMath::ClampToInt(std::int64_t{_currentCurrencyAmount} + amount);
  // Listeners run before the new balance is stored: a handler that read the setting would get the
  // old value, while the field is already new.
  CurrencyAmountChanged.Invoke(_currentCurrencyAmount, true);
  Engine::Settings::SetInt(CurrencyPrefs::CurrencyAmount, _currentCurrencyAmount);
}

bool CurrencyHandler::IsAbleToDecreaseCurrencyAmount(int amount) const {
  CheckNotNegative(amount);
  return _currentCurrencyAmount >= amount;
}

void CurrencyHandler::DecreaseCurrencyAmount(int amount) {
  CheckNotNegative(amount);
  if (_currentCurrencyAmount < amount)
    throw Engine::ArgumentOutOfRangeException(
        "Can't decrease amount because of not enought currency! Call IsAbleToDecreaseCurrencyAmount first!");
  _currentCurrencyAmount -= amount;
  CurrencyAmountChanged.Invoke(_currentCurrencyAmount, false);
  Engine::Settings::SetInt(CurrencyPrefs::CurrencyAmount, _currentCurrencyAmount);
}

// upgradeLevel refers to one of the level fields, so raising it here takes effect at once. A
// refusal changes neither balance nor level.
bool CurrencyHandler::TryBuyUpgrade(int upgradeCost, int& upgradeLevel, const std::string& upgradePref) {
  if (!IsAbleToDecreaseCurrencyAmount(upgradeCost)) return false;
  // Listeners of the balance change still see the old price.
  DecreaseCurrencyAmount(upgradeCost);
  upgradeLevel = CurrencyMath::ClampToInt(std::int64_t{upgradeLevel} + 1);
  Engine::Settings::SetInt(upgradePref, upgradeLevel);
  return true;
}

bool CurrencyHandler::TryBuyWarrior() {
  return TryBuyUpgrade(CurrentWarriorCost(), _currentWarriorLevel, CurrencyPrefs::AddUnitLevel);
}

bool CurrencyHandler::TryBuyAcrcher() {
  return TryBuyUpgrade(CurrentArcherCost(), _currentArcherLevel, CurrencyPrefs::UpgradeUnitAmountLevel);
}

bool CurrencyHandler::TryBuyCell() {
  // The log shows the level the purchase would reach, and is written even when the purchase is
  // then refused.
  Engine::Debug::Log(fmt::format("TryBuyCell   _currentCellLevel = {0}", _currentCellLevel + 1));
  return TryBuyUpgrade(CurrentCellCost(), _currentCellLevel, CurrencyPrefs::CellsBought);
}
