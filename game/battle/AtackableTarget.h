#pragma once
// The side marker every combatant carries on the object with its collider.
// Target search looks for the marker's kind among the side's roster; damage
// compares its side.
#include <cstddef>

#include "engine/core/Component.h"
#include "game/battle/SideRoster.h"
#include "game/battle/TypeDetectableTarget.h"

namespace Vantor::Fight {

class AtackableTarget : public Engine::Component {
 public:
  TypeDetectableTarget _targetType = TypeDetectableTarget::Player;
  TypeDetectableTarget TargetType() const { return _targetType; }

 protected:
  AtackableTarget() = default;
};

// A marker of the kind `Side`, on its side's roster while it is enabled on an active object.
template <class Side>
class SideMarker : public AtackableTarget {
 public:
  void OnEnable() override { SideRoster<Side>::Current().Join(static_cast<Side&>(*this)); }
  void OnDisable() override {
    if (_roster != nullptr) _roster->Leave(static_cast<Side&>(*this));
  }

 protected:
  SideMarker() = default;

 private:
  friend class SideRoster<Side>;
  SideRoster<Side>* _roster = nullptr;
  size_t _rosterSlot = 0;
};

class PlayerTag final : public SideMarker<PlayerTag> {};
class EnemyTag final : public SideMarker<EnemyTag> {};
class CastleTag final : public SideMarker<CastleTag> {};

}  // namespace Vantor::Fight
