/*
 * Keeps the button's state and price label in step with two sources, the board's unit counts and
 * the balance, and turns a click into a purchase. Both events and Start lead to the same state
 * method, which reads current values instead of event arguments. A click pays first and grows a
 * stack afterwards.
 */
#include "game/board/IncreaseWarriorsCountButton.h"

#include "game/board/CellsField.h"
#include "game/progress/CurrencyHandler.h"

namespace Vantor::Merge {

void IncreaseWarriorsCountButton::OnEnable() {
  MergeUIButton::OnEnable();
  _cellsField->UnitsAmountOnCellsUpdated.Add(this, &IncreaseWarriorsCountButton::OnUnitsAmountOnCellsUpdated);
  _currencyHandler->CurrencyAmountChanged.Add(this, &IncreaseWarriorsCountButton::OnCurrencyAmountChanged);
}

void IncreaseWarriorsCountButton::OnDisable() {
  MergeUIButton::OnDisable();
  if (_cellsField)
    _cellsField->UnitsAmountOnCellsUpdated.Remove(this, &IncreaseWarriorsCountButton::OnUnitsAmountOnCellsUpdated);
  if (_currencyHandler)
    _currencyHandler->CurrencyAmountChanged.Remove(this, &IncreaseWarriorsCountButton::OnCurrencyAmountChanged);
}

// A purchase announces the balance before its price rises; the unit counts'
// news that follows every purchase judges the button again at the new price.
void IncreaseWarriorsCountButton::SetIncreaseAmountButtonState() {
  const CurrencyHandler* currency = CurrencyHandler::Instance();
  const int price = currency->CurrentArcherCost();
  SetButtonInteractableState(_cellsField->CellsAbleToIncreaseAmount() > 0 &&
                             currency->IsAbleToDecreaseCurrencyAmount(price));
  ShowPrice(price);
}

void IncreaseWarriorsCountButton::OnMergeUIButtonClick() {
  MergeUIButton::OnMergeUIButtonClick();
  TryIncreaceWarriorsAmount();
}

void IncreaseWarriorsCountButton::TryIncreaceWarriorsAmount() {
  // The board is asked before the money is taken: with no stack able to grow, the short circuit
  // skips TryBuyAcrcher and the click costs nothing.
  if (_cellsField->CellsAbleToIncreaseAmount() <= 0 || !CurrencyHandler::Instance()->TryBuyAcrcher()) return;
  _cellsField->IncreaseWarriorsAmount();
  SetIncreaseAmountButtonState();
}

}  // namespace Vantor::Merge
