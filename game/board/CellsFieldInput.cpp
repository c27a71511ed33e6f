// The player's hand on the board: pick-up, drag, drop, and the trash.
#include <limits>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "game/board/Cell.h"
#include "game/board/CellsField.h"
#include "game/board/MergeObject.h"

namespace Vantor::Merge {

// One run handles one press. The stack in hand belongs to no cell between TryPickUp and Drop, so
// the drag loop must always lead to Drop.
Engine::Routine CellsField::PickUpAndMoveObject() {
  Hand hand;
  while (!Engine::Input::GetMouseButtonDown(0)) co_await Engine::NextFrame();
  if (TryPickUp(hand)) {
    // The first drag step happens in the frame of the pick-up.
    while (Engine::Input::GetMouseButton(0)) {
      TryMoveObject(hand);
      co_await Engine::NextFrame();
    }
    Drop(hand);
  }
  // Whatever happened, the next pick-up needs a new press after a release.
  while (!Engine::Input::GetMouseButtonUp(0)) co_await Engine::NextFrame();
  // Stops the very routine that calls it and starts a fresh one, so this has to stay the last
  // statement.
  ResetInput();
}

void CellsField::ResetInput() {
  StopRoutine(_pickCoroutine);
  _pickCoroutine = StartRoutine(PickUpAndMoveObject());
}

// Writes hitPoint only on a hit; on false the caller must not use it.
bool CellsField::CastFromPointer(int layerMask, Engine::Vector3& hitPoint) const {
  if (!_mainCamera) return false;
  const Engine::Vector3 pointer = Engine::Input::MousePosition();
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(_mainCamera->ScreenPointToRay(pointer), hit, std::numeric_limits<float>::max(),
                                layerMask))
    return false;
  hitPoint = hit.point;
  return true;
}

bool CellsField::TryPickUp(Hand& hand) {
  // A press on the interface (a button, an open window over the board) is not meant for the board.
  if (Engine::UI::EventSystem::Current().IsPointerOverUI()) return false;
  Engine::Vector3 hitPoint;
  if (!CastFromPointer(_raycastLayerMask, hitPoint)) return false;
  Cell* cell = GetClosestCell(hitPoint);
  if (cell == nullptr) return false;
  // Takes the stack off its cell, which is then free to receive it back. The tests that can fail
  // with a stack present come before this line, so a refused press never removes one.
  MergeObject* stack = cell->GetMergeObject();
  if (stack == nullptr) return false;
  hand.closestCell = cell;
  hand.initialCell = cell;
  hand.mergeObject = stack;
  cell->EnableHighlight(HighlightCellType::Initial);
  HighlightMergeableWithPicked(*stack);
  StopMergeableCoroutine();
  if (_pickUpSound) _pickUpSound->Play();
  return true;
}

// When the pointer hits nothing, the last closest cell stays in hand and a release drops the stack
// there.
void CellsField::TryMoveObject(Hand& hand) {
  Engine::Vector3 hitPoint;
  if (!CastFromPointer(_moveUnitLayerMask, hitPoint)) return;
  Cell* closest = GetClosestCell(hitPoint);
  hand.mergeObject->MoveTowardsPointer(hitPoint);
  // Marks change only when the closest cell does. Going from the initial cell A to B and then C
  // marks B, then clears B and marks C; going back to A clears C and adds no mark, since A carries
  // the Initial one.
  if (closest == hand.closestCell.Get()) return;
  if (hand.closestCell && hand.closestCell != hand.initialCell)
    hand.closestCell->DisableHighlight(HighlightCellType::Current);
  if (closest != nullptr && closest != hand.initialCell.Get()) closest->EnableHighlight(HighlightCellType::Current);
  hand.closestCell = closest;
}

// Expects a hand filled by TryPickUp, as its three references are used unchecked.
void CellsField::Drop(Hand& hand) {
  if (_dropSound) _dropSound->Play();
  PlaceMergeObject(*hand.closestCell, *hand.initialCell, *hand.mergeObject);
  StartMergeableHint();
  DisableMergeableWithPickedHighlight();
  hand = Hand{};
}

// Puts the stack on the closest cell if that is empty or can merge, else back on the initial cell.
// Stacks are never swapped: one dropped on a different warrior class returns. In the tutorial
// merging is refused too, so a drop on an equal stack also goes back.
void CellsField::PlaceMergeObject(Cell& closestCell, Cell& initialCell, MergeObject& mergeObject) {
  closestCell.DisableHighlight(HighlightCellType::Current);
  // HighlightHandler clears the Initial and Current marks together, so this also removes the mark
  // set at pick-up.
  initialCell.DisableHighlight(HighlightCellType::Current);
  const bool takesIt = closestCell.IsEmpty() || (closestCell.IsAbleToMerge(mergeObject) && !_isInTutorial);
  Cell& target = takesIt ? closestCell : initialCell;
  // Asked before SetMergeObject, because afterwards the cell holds the merged stack and the test
  // would compare against that. Listeners therefore hear of the merge just before it happens.
  if (target.IsAbleToMerge(mergeObject)) UnitMerged.Invoke();
  target.SetMergeObject(&mergeObject);
  mergeObject.PlaceOnCentralPoint(target.CentralPoint());
  // Saved after the placement, since during the drag the stack is missing from the cells.
  Save();
  UnitsOnCellsUpdated.Invoke(DoesHaveEmptyCells());
  UnitsAmountOnCellsUpdated.Invoke();
}

void CellsField::HighlightMergeableWithPicked(const MergeObject& mergeObject) {
  _mergeableWithPickedCells.clear();
  for (const auto& cell : _cells) {
    const MergeObject* own = cell->MergeObject();
    if (own != nullptr && own != &mergeObject && cell->IsAbleToMerge(mergeObject)) {
      _mergeableWithPickedCells.push_back(cell);
      cell->EnableHighlight(HighlightCellType::MergeableWithPicked);
    }
  }
}

void CellsField::DisableMergeableWithPickedHighlight() {
  for (const auto& cell : _mergeableWithPickedCells)
    if (cell) cell->DisableHighlight(HighlightCellType::MergeableWithPicked);
  _mergeableWithPickedCells.clear();
}

}  // namespace Vantor::Merge
