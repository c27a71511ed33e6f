#include "game/board/WarriorsMergeSpawner.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "game/board/CellsField.h"
#include "game/board/MergeObject.h"

namespace Vantor::Merge {

void WarriorsMergeSpawner::OnEnable() { _cellsField->UnitsOnCellsUpdated.Add(this, &WarriorsMergeSpawner::OnCellsUpdated); }

void WarriorsMergeSpawner::OnDisable() {
  if (_cellsField) _cellsField->UnitsOnCellsUpdated.Remove(this, &WarriorsMergeSpawner::OnCellsUpdated);
}

bool WarriorsMergeSpawner::IsAbleToSpawnNewWarrior() const { return _cellsField->DoesHaveEmptyCells(); }

void WarriorsMergeSpawner::SpawnNewWarrior(Fight::TypeWarrior typeWarrior) {
  if (!IsAbleToSpawnNewWarrior())
    throw Engine::ArgumentOutOfRangeException("No free cells! Call IsAbleToSpawnNewWarrior first!");
  Engine::TemplateLibrary& templates = Engine::Runtime::Current().Templates();
  const std::string& chosen = typeWarrior == Fight::TypeWarrior::SwordMan ? _swordMan : _archer;
  // Both kinds come out turned as the swordman template is.
  Engine::GameObject* swordManTemplate = templates.Dormant(_swordMan);
  const Engine::Quaternion rotation =
      swordManTemplate != nullptr ? swordManTemplate->transform().LocalRotation() : Engine::Quaternion::Identity();
  Engine::GameObject* warrior = templates.Instantiate(chosen, Engine::Vector3::Zero(), rotation);
  auto* mergeObject = warrior != nullptr ? warrior->GetComponent<MergeObject>() : nullptr;
  if (mergeObject == nullptr) throw Engine::NullReferenceException("Warrior must have MergeObject component!");
  _cellsField->TryAddNewWarrior(mergeObject);
}

}  // namespace Vantor::Merge
