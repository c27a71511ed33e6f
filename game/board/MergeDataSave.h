#pragma once
// Writes the board to the save file and reads it back.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/progress/MergeUnitsList.h"
#include "game/progress/MergeUnitsListFormat.h"
#include "game/progress/SaveLoadSystem.h"

namespace Vantor::Merge {

class Cell;

class MergeDataSave : public Engine::Component {
 public:
  void Awake() override;
  // The board's full list of cells, in index order.
  void SaveData(const std::vector<Engine::Ref<Cell>>& cells);
  // The saved records in file order; nothing when there is no file or no stack was saved.
  std::optional<std::vector<MergeUnitData>> GetLoadData() const;
  // Keeps the file as loaded aside ("MergeData.dat.bad") when the board refused some of its records.
  void KeepLoadedFileAside() const;

 private:
  const std::string _fileName = "MergeData";
  std::unique_ptr<SaveLoadSystem::SaveLoadSystem<MergeUnitsList>> _saveLoadSystem;
};

}  // namespace Vantor::Merge
