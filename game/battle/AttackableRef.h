#pragma once
// Holds a combatant across frames by its damage contract; reads as empty once
// the scene object behind the contract is destroyed.
#include "engine/core/Object.h"
#include "game/battle/IAttackable.h"

namespace Vantor::Fight {

class AttackableRef {
 public:
  AttackableRef() = default;
  // A contract not implemented by a scene object reads as empty.
  explicit AttackableRef(IAttackable& attackable)
      : _object(dynamic_cast<Engine::Object*>(&attackable)), _attackable(&attackable) {}

  IAttackable* Get() const { return _object ? _attackable : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Engine::Ref<Engine::Object> _object;
  IAttackable* _attackable = nullptr;
};

}  // namespace Vantor::Fight
