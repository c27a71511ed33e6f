#pragma once
// Makes a bought warrior from the template of its kind and hands it to the
// board, and passes on the board's news about free cells to the buttons.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Templates.h"
#include "game/progress/TypeWarrior.h"

namespace Vantor::Merge {

class CellsField;
class MergeObject;

class WarriorsMergeSpawner : public Engine::Component {
 public:
  // Scene data: warrior templates whose roots also carry a MergeObject.
  std::string _swordMan;
  std::string _archer;
  Engine::Ref<CellsField> _cellsField;

  // Whether the board has a free cell.
  Engine::Event<bool> CellsUpdated;

  void OnEnable() override;
  void OnDisable() override;

  bool IsAbleToSpawnNewWarrior() const;
  void SpawnNewWarrior(Fight::TypeWarrior typeWarrior);

 private:
  void OnCellsUpdated(bool doesHaveEmpty) { CellsUpdated.Invoke(doesHaveEmpty); }
};

}  // namespace Vantor::Merge
