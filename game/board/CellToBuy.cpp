/*
 * Switches one purchasable cell between its faces and reports a completed purchase. EnableView
 * shows the offer and subscribes to the button and the balance, whose changes refresh the price
 * and the button through ShowPurchaseState. A click that TryBuyCell accepts raises CellBought, and
 * DisableView or OnDisable ends the subscriptions.
 */
#include "game/board/CellToBuy.h"

#include <string>

#include "game/progress/CurrencyHandler.h"

namespace Vantor::Merge {

void CellToBuy::ListenWhileOffered(bool listen) {
  // Removing first keeps a second offer from adding the handlers twice.
  if (_buyCellButton) {
    _buyCellButton->OnClick().Remove(this, &CellToBuy::OnBuyCellButtonClick);
    if (listen) _buyCellButton->OnClick().Add(this, &CellToBuy::OnBuyCellButtonClick);
  }
  // Unsubscribes from the stored handler, the one subscribed to earlier, before the reference is
  // replaced.
  if (_currency) _currency->CurrencyAmountChanged.Remove(this, &CellToBuy::OnCurrencyAmountChanged);
  _currency = listen ? CurrencyHandler::Instance() : nullptr;
  if (_currency) _currency->CurrencyAmountChanged.Add(this, &CellToBuy::OnCurrencyAmountChanged);
}

void CellToBuy::EnableView() {
  _text->gameObject().SetActive(true);
  _buyCellButton->gameObject().SetActive(true);
  _closedCellImage->gameObject().SetActive(true);
  ListenWhileOffered(true);
  ShowPurchaseState();
}

// Needs an existing CurrencyHandler, since the instance is used without a null test.
void CellToBuy::ShowPurchaseState() {
  const CurrencyHandler* currency = CurrencyHandler::Instance();
  _text->SetText(std::to_string(currency->CurrentCellCost()));
  _buyCellButton->SetInteractable(currency->CanBuyCell());
}

void CellToBuy::DisableView() {
  _text->gameObject().SetActive(false);
  _buyCellButton->gameObject().SetActive(false);
  _closedCellImage->gameObject().SetActive(false);
  ListenWhileOffered(false);
}

// Leaves the price and button as they are, so DisableView has to run before this call, not after
// it, to reach the later face.
void CellToBuy::EnableClosedCellView() { _closedCellImage->gameObject().SetActive(true); }

void CellToBuy::OnDisable() { ListenWhileOffered(false); }

void CellToBuy::OnBuyCellButtonClick() {
  if (CurrencyHandler::Instance()->TryBuyCell()) CellBought.Invoke();
}

}  // namespace Vantor::Merge
