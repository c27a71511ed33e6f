/*
 * Creates a warrior, takes payment through a callback and places it, in that order, and relays two
 * board events as one. Callers should ask IsAbleToSpawnNewWarrior first; a full board raises an
 * error before anything is created or paid.
 */
#include "game/board/WarriorsMergeSpawner.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "game/board/CellsField.h"
#include "game/board/MergeObject.h"

namespace Vantor::Merge {

void WarriorsMergeSpawner::OnEnable() {
  _cellsField->UnitsOnCellsUpdated.Add(this, &WarriorsMergeSpawner::OnCellsUpdated);
  _cellsField->UnitsAmountOnCellsUpdated.Add(this, &WarriorsMergeSpawner::OnUnitsAmountOnCellsUpdated);
}

void WarriorsMergeSpawner::OnDisable() {
  if (!_cellsField) return;
  _cellsField->UnitsOnCellsUpdated.Remove(this, &WarriorsMergeSpawner::OnCellsUpdated);
  _cellsField->UnitsAmountOnCellsUpdated.Remove(this, &WarriorsMergeSpawner::OnUnitsAmountOnCellsUpdated);
}

bool WarriorsMergeSpawner::IsAbleToSpawnNewWarrior() const { return _cellsField->DoesHaveEmptyCells(); }

void WarriorsMergeSpawner::SpawnNewWarrior(Fight::TypeWarrior typeWarrior, const std::function<bool()>& pay) {
  if (!IsAbleToSpawnNewWarrior())
    throw Engine::ArgumentOutOfRangeException("No free cells! Call IsAbleToSpawnNewWarrior first!");
  MergeObject& warrior = MakeWarrior(typeWarrior);
  // The copy already exists in the scene, so a refused payment has to destroy it, or it would stay
  // there without a cell.
  if (!pay()) {
    Engine::Runtime::Current().Destroy(&warrior.gameObject());
    return;
  }
  _cellsField->TryAddNewWarrior(&warrior);
}

MergeObject& WarriorsMergeSpawner::MakeWarrior(Fight::TypeWarrior typeWarrior) const {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  Engine::TemplateLibrary& templates = runtime.Templates();
  // Any kind other than SwordMan gets the archer template.
  const std::string& chosen = typeWarrior == Fight::TypeWarrior::SwordMan ? _swordMan : _archer;
  // Both kinds come out turned as the swordman template is.
  Engine::GameObject* swordManTemplate = templates.Dormant(_swordMan);
  // Without a swordman template the turn falls back to identity, so an archer can still be made.
  const Engine::Quaternion rotation =
      swordManTemplate != nullptr ? swordManTemplate->transform().LocalRotation() : Engine::Quaternion::Identity();
  Engine::GameObject* warrior = templates.Instantiate(chosen, Engine::Vector3::Zero(), rotation);
  auto* mergeObject = warrior != nullptr ? warrior->GetComponent<MergeObject>() : nullptr;
  // One check covers both a failed copy and a copy lacking the component; only the second leaves
  // something to destroy.
  if (mergeObject == nullptr) {
    // A copy that can never be a stack would only stand in the middle of the board.
    if (warrior != nullptr) runtime.Destroy(warrior);
    throw Engine::NullReferenceException("Warrior must have MergeObject component!");
  }
  return *mergeObject;
}

}  // namespace Vantor::Merge
