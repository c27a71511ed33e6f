/*
 * Both trigger callbacks filter what they touch through Opponent. Entering remembers the opponent
 * and starts its damage loop with the weapon's damage; leaving acts on the remembered one. Until
 * Init runs, the damage is 0 and the weapon's side is Player.
 */
#include "game/battle/DamageCollisionHandler.h"

#include "engine/physics/Collider.h"
#include "game/battle/AtackableTarget.h"

namespace Vantor::Fight {

void DamageCollisionHandler::Init(TypeDetectableTarget targetType, int damage, float damageDelay) {
  _targetType = targetType;
  _damage = damage;
  _damageDelay = damageDelay;
}

// Both components are looked up on the collider's own object; lacking either one, or sharing the
// weapon's side, means no opponent.
IAttackable* DamageCollisionHandler::Opponent(const Engine::Collider& other) const {
  Engine::GameObject& object = other.gameObject();
  auto* attackable = object.GetComponent<IAttackable>();
  auto* side = object.GetComponent<AtackableTarget>();
  if (attackable == nullptr || side == nullptr || side->TargetType() == _targetType) return nullptr;
  return attackable;
}

void DamageCollisionHandler::OnTriggerEnter(Engine::Collider& other) {
  IAttackable* opponent = Opponent(other);
  if (opponent == nullptr) return;
  _target = &other.gameObject();
  _attackableTarget = AttackableRef(*opponent);
  // The loop runs at the pace of the one who takes the blows.
  opponent->StartTakeDamage(*opponent, other.transform(), _damage, opponent->DamageDelay());
}

void DamageCollisionHandler::OnTriggerExit(Engine::Collider& other) {
  if (Opponent(other) == nullptr) return;
  // After touching A and then B, leaving A calls B here, since B is the one remembered.
  if (IAttackable* last = _attackableTarget.Get()) last->FindNewTarget();
}

}  // namespace Vantor::Fight
