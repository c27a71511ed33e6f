#pragma once
// One warrior stack on the board in saved form: its cell, level, unit count and kind.
// Only the checking constructor sets the fields; the default value (all zero) is valid too.
#include <cstdint>

#include "game/progress/WarriorType.h"

class MergeUnitData {
 public:
  MergeUnitData() = default;
  // Raises Engine::ArgumentOutOfRangeException for the first of cellID, level, amount below 0.
  MergeUnitData(std::int32_t cellID, std::int32_t level, std::int32_t amount, ::WarriorType warriorType);

  std::int32_t CellID() const { return _cellID; }
  std::int32_t Level() const { return _level; }
  std::int32_t Amount() const { return _amount; }
  ::WarriorType WarriorType() const { return _warriorType; }

  bool operator==(const MergeUnitData&) const = default;

 private:
  // A record read back from the save file is not checked here; its users check what they need.
  friend class MergeUnitsListFormat;
  static MergeUnitData Unchecked(std::int32_t cellID, std::int32_t level, std::int32_t amount, ::WarriorType warriorType);

  std::int32_t _cellID = 0;
  std::int32_t _level = 0;
  std::int32_t _amount = 0;
  ::WarriorType _warriorType = ::WarriorType::Swordman;
};
