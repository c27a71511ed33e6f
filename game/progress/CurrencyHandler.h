#pragma once
// The player's balance and the three price levels (swordman, archer and unit
// amount, extra cell). Every change of the balance is announced and stored.
#include <string>

#include "engine/core/Event.h"
#include "game/shell/Singleton.h"

class CurrencyHandler : public Core::Singleton<CurrencyHandler> {
 public:
  // Scene settings: the first price of each purchase and its growth per purchase.
  int _startBuyWarriorCost = 100;
  int _warriorCostModifier = 50;
  int _startBuyArcherCost = 100;
  int _archerCostModifier = 50;
  int _initialCellCost = 100;
  int _upgradeCellModifier = 50;

  // (new balance, whether it grew)
  Engine::Event<int, bool> CurrencyAmountChanged;

  // The handler lives with its scene: its creation step reads the store and
  // skips the persistent base's steps.
  void Awake() override;
  void Start() override;

  int CurrentMoneyAmount() const { return _currentCurrencyAmount; }
  int CurrentWarriorCost() const { return Price(_startBuyWarriorCost, _currentWarriorLevel, _warriorCostModifier); }
  int CurrentArcherCost() const { return Price(_startBuyArcherCost, _currentArcherLevel, _archerCostModifier); }
  int CurrentCellCost() const { return Price(_initialCellCost, _currentCellLevel, _upgradeCellModifier); }

  void IncreaseCurrencyAmount(int amount);
  bool IsAbleToDecreaseCurrencyAmount(int amount) const;
  bool TryBuyWarrior();
  // The archer purchase; the unit-amount purchase is priced and counted with it.
  bool TryBuyAcrcher();
  bool CanBuyCell() const { return IsAbleToDecreaseCurrencyAmount(CurrentCellCost()); }
  bool TryBuyCell();

 private:
  void DecreaseCurrencyAmount(int amount);
  bool TryBuyUpgrade(int upgradeCost, int& upgradeLevel, const std::string& upgradePref);
  static void CheckNotNegative(int amount);
  // A price past the limit of an int stays at the limit.
  static int Price(int startCost, int level, int costModifier);

  int _currentCurrencyAmount = 0;
  int _currentWarriorLevel = 0;
  int _currentArcherLevel = 0;
  int _currentCellLevel = 0;
};
