#include "game/board/AddNewWarriorButton.h"

#include "game/board/WarriorsMergeSpawner.h"
#include "game/progress/CurrencyHandler.h"
#include "game/progress/CurrencyView.h"

namespace Vantor::Merge {

void AddNewWarriorButton::OnEnable() {
  MergeUIButton::OnEnable();
  _warriorsSpawner->CellsUpdated.Add(this, &AddNewWarriorButton::OnCellsUpdated);
  _currencyHandler->CurrencyAmountChanged.Add(this, &AddNewWarriorButton::ChangeCountgold);
}

void AddNewWarriorButton::OnDisable() {
  MergeUIButton::OnDisable();
  if (_warriorsSpawner) _warriorsSpawner->CellsUpdated.Remove(this, &AddNewWarriorButton::OnCellsUpdated);
  if (_currencyHandler) _currencyHandler->CurrencyAmountChanged.Remove(this, &AddNewWarriorButton::ChangeCountgold);
}

void AddNewWarriorButton::Start() {
  const int price = CurrentPrice();
  ShowPrice(price);
  SetButtonInteractableState(IsAbleToSpawnNewWarrior() && IsCovered(price));
}

int AddNewWarriorButton::CurrentPrice() const {
  const CurrencyHandler* currency = CurrencyHandler::Instance();
  return _typeWarrior == Fight::TypeWarrior::SwordMan ? currency->CurrentWarriorCost() : currency->CurrentArcherCost();
}

bool AddNewWarriorButton::IsAbleToSpawnNewWarrior() const { return _warriorsSpawner->IsAbleToSpawnNewWarrior(); }

bool AddNewWarriorButton::IsCovered(int price) const {
  return CurrencyHandler::Instance()->IsAbleToDecreaseCurrencyAmount(price);
}

void AddNewWarriorButton::OnMergeUIButtonClick() {
  MergeUIButton::OnMergeUIButtonClick();
  TryAddNewWarrior();
}

void AddNewWarriorButton::TryAddNewWarrior() {
  if (!IsAbleToSpawnNewWarrior()) return;
  CurrencyHandler* currency = CurrencyHandler::Instance();
  const bool bought =
      _typeWarrior == Fight::TypeWarrior::SwordMan ? currency->TryBuyWarrior() : currency->TryBuyAcrcher();
  if (!bought) return;
  _warriorsSpawner->SpawnNewWarrior(_typeWarrior);
  const int price = CurrentPrice();
  ShowPrice(price);
  // After a purchase the button is only ever switched off, never on.
  if (!(IsAbleToSpawnNewWarrior() && IsCovered(price))) SetButtonInteractableState(false);
}

// Any change of the balance is judged as if a cell were free.
void AddNewWarriorButton::ChangeCountgold(int, bool) { OnCellsUpdated(true); }

void AddNewWarriorButton::OnCellsUpdated(bool doesHaveEmpty) {
  const int price = CurrentPrice();
  const bool covered = IsCovered(price);
  if (!covered) _currencyView->ShowAnimationNotHaveGold();
  SetButtonInteractableState(doesHaveEmpty && covered);
}

}  // namespace Vantor::Merge
