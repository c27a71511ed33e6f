#include "game/board/CellToBuy.h"

#include <string>

#include "game/progress/CurrencyHandler.h"

namespace Vantor::Merge {

void CellToBuy::ListenToButton(bool listen) {
  if (!_buyCellButton) return;
  // Removing first keeps a second offer from adding the handler twice.
  _buyCellButton->OnClick().Remove(this, &CellToBuy::OnBuyCellButtonClick);
  if (listen) _buyCellButton->OnClick().Add(this, &CellToBuy::OnBuyCellButtonClick);
}

void CellToBuy::EnableView() {
  _text->gameObject().SetActive(true);
  _buyCellButton->gameObject().SetActive(true);
  _closedCellImage->gameObject().SetActive(true);
  ListenToButton(true);
  _text->SetText(std::to_string(CurrencyHandler::Instance()->CurrentCellCost()));
}

void CellToBuy::DisableView() {
  _text->gameObject().SetActive(false);
  _buyCellButton->gameObject().SetActive(false);
  _closedCellImage->gameObject().SetActive(false);
  ListenToButton(false);
}

void CellToBuy::EnableClosedCellView() { _closedCellImage->gameObject().SetActive(true); }

void CellToBuy::OnDisable() { ListenToButton(false); }

void CellToBuy::OnBuyCellButtonClick() {
  if (CurrencyHandler::Instance()->TryBuyCell()) CellBought.Invoke();
}

}  // namespace Vantor::Merge
