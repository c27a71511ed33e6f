#pragma once
// Pays for more units on one random stack that can still grow. It shares the
// archer's price and price level, and is judged again whenever the balance or
// the board's unit counts change.
#include "game/board/MergeUIButton.h"

class CurrencyHandler;

namespace Vantor::Merge {

class CellsField;

class IncreaseWarriorsCountButton : public MergeUIButton {
 public:
  // Scene data.
  Engine::Ref<CellsField> _cellsField;
  // Only for the subscription; prices and purchases go through CurrencyHandler::Instance().
  Engine::Ref<CurrencyHandler> _currencyHandler;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { SetIncreaseAmountButtonState(); }

 protected:
  void OnMergeUIButtonClick() override;

 private:
  void OnUnitsAmountOnCellsUpdated() { SetIncreaseAmountButtonState(); }
  void OnCurrencyAmountChanged(int, bool) { SetIncreaseAmountButtonState(); }
  // The label shows the price a click would pay; the button is on exactly when that click would buy.
  void SetIncreaseAmountButtonState();
  void TryIncreaceWarriorsAmount();
};

}  // namespace Vantor::Merge
