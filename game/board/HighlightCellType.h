#pragma once
// The markings a cell can show.
namespace Vantor::Merge {

enum class HighlightCellType : int { Initial = 0, Current = 1, Mergeable = 2, MergeableWithPicked = 3 };

}  // namespace Vantor::Merge
