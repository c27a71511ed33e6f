#pragma once
// Buys one new warrior of its kind (swordman or archer) and puts it on the
// first free cell; usable while a cell is free and the balance covers the
// price. Judged again on every change of the board or the balance.
#include "game/board/MergeUIButton.h"
#include "game/progress/TypeWarrior.h"

class CurrencyHandler;
class CurrencyView;

namespace Vantor::Merge {

class WarriorsMergeSpawner;

class AddNewWarriorButton : public MergeUIButton {
 public:
  // Scene data.
  Engine::Ref<WarriorsMergeSpawner> _warriorsSpawner;
  // Only for the subscription; prices and purchases go through CurrencyHandler::Instance().
  Engine::Ref<CurrencyHandler> _currencyHandler;
  Engine::Ref<CurrencyView> _currencyView;
  Fight::TypeWarrior _typeWarrior = Fight::TypeWarrior::SwordMan;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 protected:
  void OnMergeUIButtonClick() override;

 private:
  int CurrentPrice() const;
  bool IsAbleToSpawnNewWarrior() const;
  bool IsCovered(int price) const;
  // The label shows the price a click would pay; the button is on exactly when that click would buy.
  void ShowPurchaseState();
  void TryAddNewWarrior();
  bool Pay() const;
  void ChangeCountgold(int valueGold, bool isIncrease);
  void OnCellsUpdated(bool doesHaveEmpty);
  void OnBoardOrBalanceChanged();
};

}  // namespace Vantor::Merge
