/*
 * Builds board records in two ways: the public constructor refuses negative numbers and then
 * copies the result of the unchecked factory, which takes its arguments as they are.
 */
#include "game/progress/MergeUnitData.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/core/Exceptions.h"

namespace {

void CheckNotNegative(std::string_view name, std::int32_t value) {
  if (value < 0) {
    throw Engine::ArgumentOutOfRangeException(fmt::format("{0} can't be less, than 0! It equals {1} now!", name, value));
  }
}

}  // namespace

MergeUnitData::MergeUnitData(std::int32_t cellID, std::int32_t level, std::int32_t amount, ::WarriorType warriorType) {
  CheckNotNegative("cellID", cellID);
  CheckNotNegative("level", level);
  CheckNotNegative("amount", amount);
  *this = Unchecked(cellID, level, amount, warriorType);
}

MergeUnitData MergeUnitData::Unchecked(std::int32_t cellID, std::int32_t level, std::int32_t amount,
                                       ::WarriorType warriorType) {
  // Starts from the default constructor; the checking one calls this function, so using it here
  // would recurse without end.
  MergeUnitData data;
  data._cellID = cellID;
  data._level = level;
  data._amount = amount;
  data._warriorType = warriorType;
  return data;
}
