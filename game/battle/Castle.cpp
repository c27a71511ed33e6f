/*
 * Keeps one health pool that several sources drain: single blows, a timed loop on an attacker's
 * behalf, and the damage events of the watched defenders. All of them end in TakeDamge, which
 * reports the new health and, the first time none is left, raises Died and destroys the defenders.
 * Init sets the health and has to run before Start, which announces the maximum and records the
 * rest position that the shake returns to.
 */
#include "game/battle/Castle.h"

#include <fmt/format.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Vantor::Fight {

void Castle::Init(int health, int attackPower) {
  _defendersToObserveDamageList.clear();
  for (WarriorType kind : _defendersTypesToCountHealth) {
    for (const auto& defender : _defenders) {
      if (defender->GetWarriorType() != kind) continue;
      _defendersToObserveDamageList.push_back(defender);
      defender->WarriorDamaged.Add(this, &Castle::OnDefenderDamaged);
      defender->WarriorDied.Add(this, &Castle::OnDefenderDied);
    }
  }
  const auto observed = _defendersToObserveDamageList.size();
  int defenderHealth = 0;
  if (observed < 2) {
    if (_defenders.empty())
      throw Engine::ArgumentOutOfRangeException("A castle that watches fewer than two defenders needs at least one");
    defenderHealth = _defenders.front()->Health();
  } else {
    // The percent is a fraction: 0.5 of 1000 health over 4 watched defenders gives 125 each, cut
    // to a whole number.
    defenderHealth = static_cast<int>(_defendersHealthPercent * static_cast<float>(health) / static_cast<float>(observed));
  }
  // A boss castle's pool equals one defender's health instead of the given total.
  _currentHealth = _maxHealth = _isBoss ? defenderHealth : health;
  for (const auto& defender : _defenders) {
    defender->SetAttackPower(attackPower);
    defender->SetHealth(defenderHealth);
  }
}

float Castle::HealthLeftPercent() const { return static_cast<float>(_currentHealth) / static_cast<float>(_maxHealth); }

void Castle::Start() {
  HealthInited.Invoke(_maxHealth);
  _defaultPosition = transform().Position();
  // With a drop step of 0.2 the thresholds are 0.8, 0.6, 0.4 and so on.
  _nextPartDropStep = 1 - _castlePartsDropStep;
}

void Castle::OnDisable() {
  for (const auto& defender : _defendersToObserveDamageList)
    if (defender) Unsubscribe(*defender);
}

void Castle::HitReaction() {
  if (!_castleShakeCoroutine.IsRunning() && _isNeedAnimation) _castleShakeCoroutine = StartRoutine(Shake());
  // One drop per blow at most: a castle that lost much at once sheds the rest on the next blows.
  if (_castleRigidbodyHandler && HealthLeftPercent() <= _nextPartDropStep) {
    _castleRigidbodyHandler->PushCoupleParts();
    _nextPartDropStep -= _castlePartsDropStep;
  }
}

void Castle::TakeDamageWithAnimation(int damage) {
  // The reaction runs before the damage, so the part drop is judged by the health left from
  // earlier blows.
  HitReaction();
  TakeDamge(damage);
}

void Castle::StartTakeDamage(IAttackable& attackable, Engine::Transform&, int damage, float damageDelay) {
  HitReaction();
  // One loop at a time: a second attacker gets the reaction but no loop of its own. The handle
  // stays set when the loop ends by itself, so StopTakeDamage has to clear it before another can
  // start.
  if (!_damageCoroutine) _damageCoroutine = StartRoutine(DamageLoop(AttackableRef(attackable), damage, damageDelay));
  attackable.PlayTakeDamageAnim();
}

Engine::Routine Castle::DamageLoop(AttackableRef attackable, int damage, float damageDelay) {
  while (attackable && attackable.Get()->IsAlive()) {
    co_await Engine::Wait(damageDelay);
    TakeDamge(damage);
  }
}

void Castle::StopTakeDamage() {
  if (_damageCoroutine) StopRoutine(*_damageCoroutine);
  _damageCoroutine.reset();
}

void Castle::TakeDamge(int damage) {
  if (damage < 0)
    throw Engine::ArgumentOutOfRangeException(
        fmt::format("{0} can't be less, than 0! It equals {1} now!", "damage", damage));
  // Health is not stopped at zero: a blow of 50 on 30 left reports -20.
  _currentHealth -= damage;
  HealthChanged.Invoke(HealthLeftPercent(), _currentHealth);
  if (_currentHealth <= 0 && _isAlive) {
    Died.Invoke();
    Die();
  }
}

void Castle::OnDefenderDamaged(int damage) { TakeDamge(damage); }

void Castle::OnDefenderDied(Warrior* warrior) { Unsubscribe(*warrior); }

void Castle::Unsubscribe(Warrior& defender) {
  defender.WarriorDamaged.Remove(this, &Castle::OnDefenderDamaged);
  defender.WarriorDied.Remove(this, &Castle::OnDefenderDied);
}

void Castle::Die() {
  _isAlive = false;
  for (const auto& defender : _defenders)
    if (defender) Engine::Runtime::Current().Destroy(&defender->gameObject());
  if (_castleRigidbodyHandler) _castleRigidbodyHandler->PushAllRemainRigidbodies();
}

Engine::Routine Castle::Shake() {
  // The castle slides along x and z together, further the longer the shake has run, then snaps back.
  float elapsed = 0;
  co_await Engine::NextFrame();
  while (true) {
    // The noise is sampled at one fixed point, so it is a constant factor: 0.5 at 0.2 seconds
    // gives an offset of 0.1.
    const float offset = Engine::Mathf::PerlinNoise(_shakePerlinVector.x, _shakePerlinVector.y) * elapsed;
    transform().SetPosition(_defaultPosition + Engine::Vector3{offset, 0, offset});
    elapsed += Engine::Time::DeltaTime();
    if (elapsed >= _shakeTime) break;
    co_await Engine::NextFrame();
  }
  transform().SetPosition(_defaultPosition);
  _castleShakeCoroutine = {};
}

}  // namespace Vantor::Fight
