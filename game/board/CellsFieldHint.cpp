// The merge hint: a moment after a drop or a purchase, mark one pair of equal stacks.
#include "game/board/Cell.h"
#include "game/board/CellsField.h"
#include "game/board/MergeObject.h"

namespace Vantor::Merge {

// The new handle overwrites the old one, so an earlier hint must be stopped first:
// TryAddNewWarrior does so just before, TryPickUp at the start of a drag.
void CellsField::StartMergeableHint() { _highlightMergeableCoroutine = StartRoutine(HighlightMergeableCells()); }

// Marks the first pair in list order and ends. With mergeable stacks of levels 1, 2, 1, 2 and one
// class, cells 0 and 2 are marked and 1 and 3 are not.
Engine::Routine CellsField::HighlightMergeableCells() {
  co_await Engine::Wait(_timeBeforeHighlightMergeable);
  for (const auto& cell : _cells) {
    const MergeObject* stack = cell->MergeObject();
    if (stack == nullptr) continue;
    for (const auto& other : _cells) {
      if (other == cell || !other->IsAbleToMerge(*stack)) continue;
      _mergeableCells.push_back(cell);
      _mergeableCells.push_back(other);
      cell->EnableHighlight(HighlightCellType::Mergeable);
      other->EnableHighlight(HighlightCellType::Mergeable);
      co_return;
    }
  }
}

// Covers both a hint still waiting and one already shown.
void CellsField::StopMergeableCoroutine() {
  StopRoutine(_highlightMergeableCoroutine);
  for (const auto& cell : _mergeableCells)
    if (cell) cell->DisableHighlight(HighlightCellType::Mergeable);
  _mergeableCells.clear();
}

}  // namespace Vantor::Merge
