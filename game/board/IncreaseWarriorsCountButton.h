#pragma once
// Pays for more units on one random stack that can still grow. It shares the
// archer's price and price level, and is judged again only when the board's
// unit counts change.
#include "game/board/MergeUIButton.h"

namespace Vantor::Merge {

class CellsField;

class IncreaseWarriorsCountButton : public MergeUIButton {
 public:
  Engine::Ref<CellsField> _cellsField;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { SetIncreaseAmountButtonState(); }

 protected:
  void OnMergeUIButtonClick() override;

 private:
  void OnUnitsAmountOnCellsUpdated() { SetIncreaseAmountButtonState(); }
  void SetIncreaseAmountButtonState();
  void TryIncreaceWarriorsAmount();
};

}  // namespace Vantor::Merge
