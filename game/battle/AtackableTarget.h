#pragma once
// The side marker every combatant carries on the object with its collider.
// Target search looks for the marker's kind; damage compares its side.
#include "engine/core/Component.h"
#include "game/battle/TypeDetectableTarget.h"

namespace Vantor::Fight {

class AtackableTarget : public Engine::Component {
 public:
  TypeDetectableTarget _targetType = TypeDetectableTarget::Player;
  TypeDetectableTarget TargetType() const { return _targetType; }

 protected:
  AtackableTarget() = default;
};

class PlayerTag : public AtackableTarget {};
class EnemyTag : public AtackableTarget {};
class CastleTag : public AtackableTarget {};

}  // namespace Vantor::Fight
