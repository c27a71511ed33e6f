#pragma once
// How strong the castle of a battle is, worked out from the board the player
// brought: its health from the stacks' attack, its defenders' attack from the
// stacks' health.
#include <vector>

#include "engine/core/Object.h"

namespace Vantor::Merge {
class MergeObject;
}

namespace Vantor::Fight {

class CastleParametrsFormula {
 public:
  using MergeObjects = std::vector<Engine::Ref<Vantor::Merge::MergeObject>>;

  CastleParametrsFormula() = delete;

  // Each stack counts once, whatever its amount.
  static int GetCastleHealth(const MergeObjects& mergeObjects, int levelCompleteTime);
  // Never below 1: a defender refuses an attack power under 1.
  static int GetCastleAttackPower(const MergeObjects& mergeObjects, int castleWarriorsCount, int levelFailTime,
                                  int maxAttackPower);
};

}  // namespace Vantor::Fight
