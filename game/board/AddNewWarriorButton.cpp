/*
 * Keeps a purchase button in step with the board and the balance, and carries out the purchase on
 * a click. Both events lead to one handler that works out price, free cell and cover afresh,
 * ignoring the values the events carry. The click path checks the same conditions, then leaves
 * placing the warrior to the spawner.
 */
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
  // Unlike in OnEnable, either reference may be empty here, and then there is nothing to
  // unsubscribe from.
  if (_warriorsSpawner) _warriorsSpawner->CellsUpdated.Remove(this, &AddNewWarriorButton::OnCellsUpdated);
  if (_currencyHandler) _currencyHandler->CurrencyAmountChanged.Remove(this, &AddNewWarriorButton::ChangeCountgold);
}

void AddNewWarriorButton::Start() { ShowPurchaseState(); }

int AddNewWarriorButton::CurrentPrice() const {
  const CurrencyHandler* currency = CurrencyHandler::Instance();
  // Any kind other than SwordMan is priced as an archer. Pay splits the same way, and the two must
  // stay matched or the label would show one price and the click pay another.
  return _typeWarrior == Fight::TypeWarrior::SwordMan ? currency->CurrentWarriorCost() : currency->CurrentArcherCost();
}

bool AddNewWarriorButton::IsAbleToSpawnNewWarrior() const { return _warriorsSpawner->IsAbleToSpawnNewWarrior(); }

bool AddNewWarriorButton::IsCovered(int price) const {
  return CurrencyHandler::Instance()->IsAbleToDecreaseCurrencyAmount(price);
}

void AddNewWarriorButton::ShowPurchaseState() {
  const int price = CurrentPrice();
  ShowPrice(price);
  SetButtonInteractableState(IsAbleToSpawnNewWarrior() && IsCovered(price));
}

void AddNewWarriorButton::OnMergeUIButtonClick() {
  MergeUIButton::OnMergeUIButtonClick();
  TryAddNewWarrior();
}

void AddNewWarriorButton::TryAddNewWarrior() {
  // Checked at the click itself, not taken from the button's last drawn state.
  if (!IsAbleToSpawnNewWarrior() || !IsCovered(CurrentPrice())) return;
  // Payment is handed over as a callback that reports whether the purchase succeeded, so it is not
  // taken here beforehand.
  _warriorsSpawner->SpawnNewWarrior(_typeWarrior, [this] { return Pay(); });
  ShowPurchaseState();
}

bool AddNewWarriorButton::Pay() const {
  CurrencyHandler* currency = CurrencyHandler::Instance();
  return _typeWarrior == Fight::TypeWarrior::SwordMan ? currency->TryBuyWarrior() : currency->TryBuyAcrcher();
}

void AddNewWarriorButton::ChangeCountgold(int, bool) { OnBoardOrBalanceChanged(); }

void AddNewWarriorButton::OnCellsUpdated(bool) { OnBoardOrBalanceChanged(); }

// A purchase announces the balance before its price rises; the board's news
// that follows every purchase judges the button again at the new price.
void AddNewWarriorButton::OnBoardOrBalanceChanged() {
  // Only a short balance plays this; a full board with enough gold just turns the button off.
  if (!IsCovered(CurrentPrice())) _currencyView->ShowAnimationNotHaveGold();
  ShowPurchaseState();
}

}  // namespace Vantor::Merge
