/*
 * Gives each named value its text; with no default case, a value such as 7 drops out of the switch
 * and becomes "7".
 */
#include "game/progress/WarriorType.h"

std::string ToString(WarriorType type) {
  switch (type) {
    case WarriorType::Swordman: return "Swordman";
    case WarriorType::Archer: return "Archer";
    case WarriorType::Giant: return "Giant";
    case WarriorType::Elephant: return "Elephant";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}
