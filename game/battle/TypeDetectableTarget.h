#pragma once
// The side of a combatant.
namespace Vantor::Fight {

enum class TypeDetectableTarget : int { Player = 0, Enemy = 1, Castle = 2 };

}  // namespace Vantor::Fight
