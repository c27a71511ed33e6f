/*
 * Holds the ordered list of cells and the operations that add cells, place stacks and enlarge
 * them. Changes go through the cells' own methods, and events then tell listeners about them.
 * Purchases and enlargements are saved at once, while loading a stack only places it. Start
 * launches the pointer routine, which works on the same list and uses the same closest-cell search
 * and saving.
 */
#include "game/board/CellsField.h"

#include <fmt/format.h>

#include <limits>
#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/LayerMask.h"
#include "game/board/Cell.h"
#include "game/board/MergeDataSave.h"
#include "game/board/MergeObject.h"
#include "game/board/TrashCell.h"

namespace Vantor::Merge {
namespace {

// Only the trash cell's own class is skipped by the free-cell queries.
bool IsTrash(const Cell& cell) { return typeid(cell) == typeid(TrashCell); }

}  // namespace

void CellsField::Awake() {
  _mainCamera = Engine::Camera::Main();
  _mergeableCells.clear();
  _mergeableWithPickedCells.clear();
  if (_pickUpSound) _pickUpSound->SetPlayOnAwake(false);
  if (_dropSound) _dropSound->SetPlayOnAwake(false);
}

void CellsField::Start() { _pickCoroutine = StartRoutine(PickUpAndMoveObject()); }

void CellsField::AddCell(Cell* cellToAdd) {
  // Appending leaves the indexes of the earlier cells unchanged, and saved stacks are placed by
  // index.
  _cells.emplace_back(cellToAdd);
  cellToAdd->gameObject().SetLayer(Engine::LayerMask::NameToLayer(CellLayer));
  UnitsOnCellsUpdated.Invoke(DoesHaveEmptyCells());
}

// Empty cells are left out, so a position in the result is not a cell index.
std::vector<MergeObject*> CellsField::GetMergeObjects() const {
  std::vector<MergeObject*> stacks;
  for (const auto& cell : _cells)
    if (MergeObject* stack = cell->MergeObject()) stacks.push_back(stack);
  return stacks;
}

// IsEmpty is tested first because the amount check reads the stack without a null test.
int CellsField::CellsAbleToIncreaseAmount() const {
  int count = 0;
  for (const auto& cell : _cells)
    if (!cell->IsEmpty() && cell->IsAbleToIncreaseUnitsAmount()) ++count;
  return count;
}

bool CellsField::DoesHaveEmptyCells() const { return FirstEmptyCell() != nullptr; }

// Searches in list order and passes over the trash, so a board where only the trash is free counts
// as full.
Cell* CellsField::FirstEmptyCell() const {
  for (const auto& cell : _cells)
    if (cell->IsEmpty() && !IsTrash(*cell)) return cell.Get();
  return nullptr;
}

void CellsField::Save() { _mergeDataSave->SaveData(_cells); }

// On a full board this returns with the stack unplaced and nothing saved, so a caller that has
// already created or charged for one should ask DoesHaveEmptyCells beforehand.
void CellsField::TryAddNewWarrior(MergeObject* mergeObject) {
  Cell* cell = FirstEmptyCell();
  if (cell == nullptr) return;
  cell->SetMergeObject(mergeObject);
  mergeObject->PlaceOnCentralPoint(cell->CentralPoint());
  if (!_spawnUnitParticle.empty())
    Engine::Runtime::Current().Templates().InstantiateAt(_spawnUnitParticle, cell->CentralPoint());
  // Clears the old marks and restarts the delay, since the new stack may form a different first
  // pair.
  StopMergeableCoroutine();
  StartMergeableHint();
  UnitsAmountOnCellsUpdated.Invoke();
  Save();
}

// Valid indexes run from 0 to size - 1: with 10 cells, 9 is accepted and 10 raises. The checks
// come before the first change, so a rejected stack leaves the board as it was.
void CellsField::AddLoadedWarrior(MergeObject* mergeObject, int cellIndex) {
  if (cellIndex < 0)
    throw Engine::ArgumentOutOfRangeException(
        fmt::format("{0} can't be less, than 0! Now it equals {1}", "cellIndex", cellIndex));
  if (static_cast<size_t>(cellIndex) >= _cells.size())
    throw Engine::ArgumentOutOfRangeException(fmt::format(
        "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter "
        "'index') Actual value was {0}.",
        cellIndex));
  Cell& cell = *_cells[static_cast<size_t>(cellIndex)];
  // A saved stack on the trash would be sold again at every opening, and one on an
  // occupied cell would merge with, or push out, the stack saved there first.
  if (IsTrash(cell))
    throw Engine::ArgumentOutOfRangeException(
        fmt::format("{0} {1} is the trash cell: a saved stack can't stand on it!", "cellIndex", cellIndex));
  if (!cell.IsEmpty())
    throw Engine::ArgumentException(
        fmt::format("{0} {1} already holds a stack!", "cellIndex", cellIndex));
  cell.SetMergeObject(mergeObject);
  mergeObject->PlaceOnCentralPoint(cell.CentralPoint());
  UnitsOnCellsUpdated.Invoke(DoesHaveEmptyCells());
}

// Picks at random among the stacks below their maximum. With one empty cell, one stack at 8 of 8
// and one at 2 of 8, only the last is a candidate. Without candidates nothing is saved and no
// event is raised.
void CellsField::IncreaseWarriorsAmount() {
  std::vector<Cell*> candidates;
  for (const auto& cell : _cells)
    if (!cell->IsEmpty() && cell->IsAbleToIncreaseUnitsAmount()) candidates.push_back(cell.Get());
  if (candidates.empty()) return;
  Cell* chosen = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
  chosen->IncreaseMergeObjectUnitsAmount();
  Save();
  UnitsAmountOnCellsUpdated.Invoke();
  UnitsOnCellsUpdated.Invoke(DoesHaveEmptyCells());
}

// There is no distance limit, so a point beside the board still yields its nearest cell. The
// strict comparison gives a tie to the earlier cell, and an empty list yields null.
Cell* CellsField::GetClosestCell(Engine::Vector3 position) const {
  Cell* closest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& cell : _cells) {
    const float distance = Engine::Vector3::Distance(position, cell->CentralPoint());
    if (distance < best) {
      best = distance;
      closest = cell.Get();
    }
  }
  return closest;
}

}  // namespace Vantor::Merge
