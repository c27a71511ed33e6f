/*
 * Keeps one number, the count of bought cells, which is also the index of the cell on offer.
 * LoadCells restores it from the settings and gives the list entries their faces. After that
 * OnCellBought adds the bought cell to the field, stores the higher count and offers the next
 * entry.
 */
#include "game/board/CellBuyHandler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SettingsStore.h"
#include "game/board/CellToBuy.h"
#include "game/board/CellsField.h"
#include "game/progress/CurrencyPrefs.h"

namespace Vantor::Merge {

// With four entries and a stored count of 2, entries 0 and 1 join the board, 2 is offered and 3
// shows as closed. Bought cells are appended in list order, so they get the same cell indexes at
// the next load.
void CellBuyHandler::LoadCells() {
  // A count stored by a longer list than this one buys the whole list, no more.
  const int listLength = static_cast<int>(_cellsToBuy.size());
  _currentCellToBuyIndex = std::clamp(Engine::Settings::GetInt(Prefs::CurrencyPrefs::CellsBought, 0), 0, listLength);
  OfferCurrentCell();
  for (int i = 0; i < _currentCellToBuyIndex; ++i) AddBoughtCell(*_cellsToBuy[static_cast<size_t>(i)]);
  for (int i = _currentCellToBuyIndex + 1; i < listLength; ++i) {
    CellToBuy& later = *_cellsToBuy[static_cast<size_t>(i)];
    later.DisableView();
    later.EnableClosedCellView();
  }
}

void CellBuyHandler::OfferCurrentCell() {
  // An index equal to the list length means that everything is bought and nothing is left to
  // offer.
  if (_currentCellToBuyIndex >= static_cast<int>(_cellsToBuy.size())) {
    _currentCellToBuy.Reset();
    return;
  }
  _currentCellToBuy = _cellsToBuy[static_cast<size_t>(_currentCellToBuyIndex)];
  _currentCellToBuy->EnableView();
  _currentCellToBuy->CellBought.Add(this, &CellBuyHandler::OnCellBought);
}

void CellBuyHandler::AddBoughtCell(CellToBuy& cellToBuy) {
  _cellsField->AddCell(cellToBuy.Cell());
  cellToBuy.DisableView();
}

void CellBuyHandler::OnCellBought() {
  Engine::Debug::Log(fmt::format("OnCellBought   _currentCellToBuyIndex = {0}", _currentCellToBuyIndex + 1));
  CellToBuy& bought = *_cellsToBuy[static_cast<size_t>(_currentCellToBuyIndex)];
  AddBoughtCell(bought);
  // The handler listens to the offered entry alone, so it leaves this one before the index moves
  // on.
  bought.CellBought.Remove(this, &CellBuyHandler::OnCellBought);
  _currentCellToBuyIndex += 1;
  Engine::Settings::SetInt(Prefs::CurrencyPrefs::CellsBought, _currentCellToBuyIndex);
  OfferCurrentCell();
}

void CellBuyHandler::OnDisable() {
  if (_currentCellToBuy) _currentCellToBuy->CellBought.Remove(this, &CellBuyHandler::OnCellBought);
}

}  // namespace Vantor::Merge
