/*
 * Turns the board's cells into a list of records and back, through a save system created in Awake;
 * the other methods dereference it, so Awake must have run first.
 */
#include "game/board/MergeDataSave.h"

#include "game/board/Cell.h"
#include "game/board/MergeObject.h"

namespace Vantor::Merge {

void MergeDataSave::Awake() {
  _saveLoadSystem = std::make_unique<SaveLoadSystem::SaveLoadSystem<MergeUnitsList>>(_fileName);
}

void MergeDataSave::SaveData(const std::vector<Engine::Ref<Cell>>& cells) {
  MergeUnitsList list;
  for (size_t i = 0; i < cells.size(); ++i) {
    // Empty cells write no record. The cell's index is stored instead, so a stack in cell 3 keeps
    // that place even when cells 0 to 2 are empty.
    const Vantor::Merge::MergeObject* stack = cells[i]->MergeObject();
    if (stack != nullptr)
      list.AddUnitData(MergeUnitData(static_cast<int>(i), stack->Level(), stack->Amount(), stack->WarriorType()));
  }
  _saveLoadSystem->SaveData(list);
}

std::optional<std::vector<MergeUnitData>> MergeDataSave::GetLoadData() const {
  const MergeUnitsList loaded = _saveLoadSystem->GetLoadedData();
  const std::vector<MergeUnitData>* records = loaded.MergeUnitsDataList();
  if (records == nullptr) return std::nullopt;
  return *records;
}

void MergeDataSave::KeepLoadedFileAside() const { _saveLoadSystem->KeepLoadedFileAside(); }

}  // namespace Vantor::Merge
