#pragma once
// The trigger on a melee weapon: touching a combatant of another side starts
// that combatant's damage loop; leaving one lets the last combatant it hit
// look for a target again.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/AttackableRef.h"
#include "game/battle/TypeDetectableTarget.h"

namespace Vantor::Fight {

class DamageCollisionHandler : public Engine::Component {
 public:
  // Scene data; the weapon does not play it itself.
  Engine::Ref<Engine::AudioSource> _collisionSound;
  // Set by the owning warrior when it first starts.
  int _damage = 0;
  float _damageDelay = 0;
  TypeDetectableTarget _targetType = TypeDetectableTarget::Player;

  void Init(TypeDetectableTarget targetType, int damage, float damageDelay);

  // The last combatant the weapon started damaging, and the object it touched then.
  IAttackable* AttackableTarget() const { return _attackableTarget.Get(); }
  Engine::GameObject* Target() const { return _target.Get(); }

  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  // The other's damage contract when it is a combatant of another side, else null.
  IAttackable* Opponent(const Engine::Collider& other) const;

  AttackableRef _attackableTarget;
  Engine::Ref<Engine::GameObject> _target;
};

}  // namespace Vantor::Fight
