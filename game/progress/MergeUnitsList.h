#pragma once
// The whole board in saved form: the stacks' records in the order they were
// added. There is no list at all until the first record is added, which is how
// a board without saved stacks is told apart.
#include <optional>
#include <vector>

#include "game/progress/MergeUnitData.h"

class MergeUnitsList {
 public:
  MergeUnitsList() = default;
  // A list as read back from a save file: absent, or holding these records.
  explicit MergeUnitsList(std::optional<std::vector<MergeUnitData>> records) : _mergeUnitsData(std::move(records)) {}

  // The records, or nullptr when no record was ever added.
  const std::vector<MergeUnitData>* MergeUnitsDataList() const {
    return _mergeUnitsData ? &*_mergeUnitsData : nullptr;
  }
  // Appends without checks: two records for one cell are both kept.
  void AddUnitData(const MergeUnitData& data);

  bool operator==(const MergeUnitsList&) const = default;

 private:
  std::optional<std::vector<MergeUnitData>> _mergeUnitsData;
};
