/*
 * Gives a kind's name, or its digits when no case matches: 7 becomes "7".
 */
#include "game/progress/TypeWarrior.h"

namespace Vantor::Fight {

std::string ToString(TypeWarrior type) {
  switch (type) {
    case TypeWarrior::SwordMan: return "SwordMan";
    case TypeWarrior::Archer: return "Archer";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Vantor::Fight
