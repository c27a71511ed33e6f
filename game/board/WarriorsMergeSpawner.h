#pragma once
// Makes a bought warrior from the template of its kind and hands it to the
// board, and passes on the board's news about free cells to the buttons.
#include <functional>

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

  // Whether the board has a free cell; raised after every change of the board's stacks or cells.
  Engine::Event<bool> CellsUpdated;

  void OnEnable() override;
  void OnDisable() override;

  bool IsAbleToSpawnNewWarrior() const;
  // Makes the warrior first and calls pay only once it exists, so that a
  // template that cannot be made costs nothing. A refused payment leaves the
  // board as it was.
  void SpawnNewWarrior(Fight::TypeWarrior typeWarrior, const std::function<bool()>& pay);

 private:
  MergeObject& MakeWarrior(Fight::TypeWarrior typeWarrior) const;
  void OnCellsUpdated(bool doesHaveEmpty) { CellsUpdated.Invoke(doesHaveEmpty); }
  // A new stack may have taken the last free cell without the board saying so.
  void OnUnitsAmountOnCellsUpdated() { CellsUpdated.Invoke(IsAbleToSpawnNewWarrior()); }
};

}  // namespace Vantor::Merge
