#pragma once
// The fixed list of extra cells, bought one at a time in list order: adds the
// bought ones to the board each time the scene opens and offers the next one.
#include <vector>

#include "engine/core/Component.h"

namespace Vantor::Merge {

class CellsField;
class CellToBuy;

class CellBuyHandler : public Engine::Component {
 public:
  // Scene data.
  std::vector<Engine::Ref<CellToBuy>> _cellsToBuy;
  Engine::Ref<CellsField> _cellsField;

  // Called once by the board loader, before the saved stacks are placed.
  void LoadCells();
  void OnDisable() override;

  int CurrentCellToBuyIndex() const { return _currentCellToBuyIndex; }
  CellToBuy* CurrentCellToBuy() const { return _currentCellToBuy.Get(); }

 private:
  void OfferCurrentCell();
  void AddBoughtCell(CellToBuy& cellToBuy);
  void OnCellBought();

  int _currentCellToBuyIndex = 0;
  Engine::Ref<CellToBuy> _currentCellToBuy;
};

}  // namespace Vantor::Merge
