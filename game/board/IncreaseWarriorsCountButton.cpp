#include "game/board/IncreaseWarriorsCountButton.h"

#include "game/board/CellsField.h"
#include "game/progress/CurrencyHandler.h"

namespace Vantor::Merge {

void IncreaseWarriorsCountButton::OnEnable() {
  MergeUIButton::OnEnable();
  _cellsField->UnitsAmountOnCellsUpdated.Add(this, &IncreaseWarriorsCountButton::OnUnitsAmountOnCellsUpdated);
}

void IncreaseWarriorsCountButton::OnDisable() {
  MergeUIButton::OnDisable();
  if (_cellsField)
    _cellsField->UnitsAmountOnCellsUpdated.Remove(this, &IncreaseWarriorsCountButton::OnUnitsAmountOnCellsUpdated);
}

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
  CurrencyHandler* currency = CurrencyHandler::Instance();
  if (_cellsField->CellsAbleToIncreaseAmount() <= 0 || !currency->TryBuyAcrcher()) return;
  _cellsField->IncreaseWarriorsAmount();
  const int price = currency->CurrentArcherCost();
  ShowPrice(price);
  if (!(_cellsField->CellsAbleToIncreaseAmount() > 0 && currency->IsAbleToDecreaseCurrencyAmount(price)))
    SetButtonInteractableState(false);
}

}  // namespace Vantor::Merge
