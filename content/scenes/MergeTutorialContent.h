#pragma once
// The merge tutorial in the merge scene: its object, its hint panels, the
// reward window it leads to, and the links to what it guides.
#include "engine/core/Transform.h"

class CurrencyHandler;
class CurrencyView;

namespace Vantor::Merge {
class CellBuyHandler;
class CellsField;
class MergeTutorial;
}  // namespace Vantor::Merge

namespace Content::Scenes {

// The tutorial with its hints, the reward window with its control at the
// currency counter, and the links to the board's buttons on `boardCanvas`.
// Made after the rest of the board, so that the objects it hides at its
// opening have had their own creation steps; the currency handler is moved
// after it, so that the starting balance is stored before the handler reads it.
Vantor::Merge::MergeTutorial* BuildMergeTutorial(Engine::Transform& boardCanvas, Vantor::Merge::CellsField& cellsField,
                                                 const Vantor::Merge::CellBuyHandler& cellBuyHandler,
                                                 CurrencyView& currencyView, CurrencyHandler& currencyHandler);

}  // namespace Content::Scenes
