#include "game/battle/CastleParametrsFormula.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/battle/Warrior.h"
#include "game/board/MergeObject.h"

namespace Vantor::Fight {
namespace {

constexpr int LargestInt = std::numeric_limits<int>::max();

// A board of absurd strength makes the strongest castle there is rather than wrapping round.
int AtMostLargestInt(std::int64_t value) { return static_cast<int>(std::min<std::int64_t>(value, LargestInt)); }

const Warrior& WarriorOf(const Engine::Ref<Vantor::Merge::MergeObject>& mergeObject) {
  return *mergeObject->_warrior;
}

}  // namespace

int CastleParametrsFormula::GetCastleHealth(const MergeObjects& mergeObjects, int levelCompleteTime) {
  std::int64_t attackSum = 0;
  for (const auto& mergeObject : mergeObjects) attackSum += WarriorOf(mergeObject).AttackPower();
  return AtMostLargestInt(attackSum * levelCompleteTime);
}

int CastleParametrsFormula::GetCastleAttackPower(const MergeObjects& mergeObjects, int castleWarriorsCount,
                                                 int levelFailTime, int maxAttackPower) {
  std::int64_t healthSum = 0;
  // A warrior's Health is already its data's health times its level.
  for (const auto& mergeObject : mergeObjects) healthSum += WarriorOf(mergeObject).Health();
  int attack = 1;
  if (castleWarriorsCount != 0) {
    const float x = static_cast<float>(AtMostLargestInt(healthSum)) /
                    ((static_cast<float>(levelFailTime) / 60.0f) * static_cast<float>(castleWarriorsCount));
    // Not a number fails the comparison and keeps 1; an endless quotient stops at the largest int.
    if (x > 0) attack = x >= static_cast<float>(LargestInt) ? LargestInt : static_cast<int>(x);
  }
  return std::max(1, std::min(attack, maxAttackPower));
}

}  // namespace Vantor::Fight
