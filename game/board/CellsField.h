#pragma once
// The board: its list of cells (the order is the cell index everywhere), the
// player's hand on it (pick up, drag, drop), the merge hint, and the events
// that tell the purchase buttons and the tutorial what changed.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace Vantor::Merge {

class Cell;
class MergeDataSave;
class MergeObject;

class CellsField : public Engine::Component {
 public:
  static constexpr const char* CellLayer = "Cell";

  // Scene data.
  std::vector<Engine::Ref<Cell>> _cells;
  Engine::Ref<MergeDataSave> _mergeDataSave;
  int _raycastLayerMask = 0;
  int _moveUnitLayerMask = 0;
  float _timeBeforeHighlightMergeable = 1.0f;
  std::string _spawnUnitParticle;  // effect template
  Engine::Ref<Engine::AudioSource> _pickUpSound;
  Engine::Ref<Engine::AudioSource> _dropSound;

  // Whether the board has a free cell.
  Engine::Event<bool> UnitsOnCellsUpdated;
  Engine::Event<> UnitsAmountOnCellsUpdated;
  Engine::Event<> UnitMerged;

  void Awake() override;
  void Start() override;

  void AddCell(Cell* cellToAdd);
  std::vector<MergeObject*> GetMergeObjects() const;
  int CellsAbleToIncreaseAmount() const;
  bool DoesHaveEmptyCells() const;
  void TryAddNewWarrior(MergeObject* mergeObject);
  // Raises an argument error, placing nothing, for an index outside the board, the
  // trash cell or a cell that already holds a stack.
  void AddLoadedWarrior(MergeObject* mergeObject, int cellIndex);
  void IncreaseWarriorsAmount();
  void SetTutorialState(bool state) { _isInTutorial = state; }
  bool IsInTutorial() const { return _isInTutorial; }
  const std::vector<Engine::Ref<Cell>>& Cells() const { return _cells; }
  // The pair the merge hint marked (empty when none).
  const std::vector<Engine::Ref<Cell>>& MergeableCells() const { return _mergeableCells; }

 private:
  // The player's hand: one routine at a time, replaced after every release.
  struct Hand {
    Engine::Ref<Cell> closestCell;
    Engine::Ref<Cell> initialCell;
    Engine::Ref<MergeObject> mergeObject;
  };
  Engine::Routine PickUpAndMoveObject();
  void ResetInput();
  bool TryPickUp(Hand& hand);
  void TryMoveObject(Hand& hand);
  void Drop(Hand& hand);
  void PlaceMergeObject(Cell& closestCell, Cell& initialCell, MergeObject& mergeObject);
  void HighlightMergeableWithPicked(const MergeObject& mergeObject);
  void DisableMergeableWithPickedHighlight();
  bool CastFromPointer(int layerMask, Engine::Vector3& hitPoint) const;

  // The merge hint.
  Engine::Routine HighlightMergeableCells();
  void StartMergeableHint();
  void StopMergeableCoroutine();

  Cell* GetClosestCell(Engine::Vector3 position) const;
  Cell* FirstEmptyCell() const;
  void Save();

  Engine::RoutineHandle _pickCoroutine;
  Engine::RoutineHandle _highlightMergeableCoroutine;
  Engine::Ref<Engine::Camera> _mainCamera;
  std::vector<Engine::Ref<Cell>> _mergeableCells;
  std::vector<Engine::Ref<Cell>> _mergeableWithPickedCells;
  bool _isInTutorial = false;
};

}  // namespace Vantor::Merge
