#pragma once
// The cell that takes a stack away for a share of the next purchase price of its kind.
#include "game/board/Cell.h"

namespace Vantor::Merge {

class TrashCell : public Cell {
 public:
  int _moneyAddPercent = 75;

  void SetMergeObject(Vantor::Merge::MergeObject* mergeObject) override;

 private:
  void DeleteMergeObject(Vantor::Merge::MergeObject& mergeObject);
};

}  // namespace Vantor::Merge
