/*
 * Each tick passes a row of gates: a live target, the range, then the target's health. Only past
 * them does it turn and attack. The closest point and the distance go into shared fields before
 * the range gate, so both are refreshed even on a tick that fails for range.
 */
#include "game/battle/ai/AttackBehavior.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/battle/AnimationPrefs.h"
#include "game/battle/Warrior.h"

namespace Vantor::Fight {
namespace {

// Compared with a squared length, so it stands for about 0.00001 units of horizontal distance.
constexpr float NoDirection = 1e-10f;

}  // namespace

using Engine::Behaviour::TaskStatus;

AttackBehavior::AttackBehavior() {
  DeclareField("_target", _target);
  DeclareField("_totalTargetPoint", _totalTargetPoint);
  DeclareField("_attackDistanceInScript", _attackDistanceInScript);
  DeclareField("_currentDistanceInScript", _currentDistanceInScript);
}

void AttackBehavior::OnAwake() { _animator = AnimatorOfWarrior(*this); }

// Zero lets the first tick in range attack without waiting.
void AttackBehavior::OnStart() { _lastAttackTime = 0; }

TaskStatus AttackBehavior::OnUpdate() {
  Engine::Transform* target = TargetTransform(_target);
  if (target == nullptr) {
    _animator->Play(AnimationPrefs::Idle);
    return TaskStatus::Failure;
  }
  Engine::Vector3 closestPoint;
  // When the probe gives no point, the shared field keeps its earlier value instead of taking the
  // zero vector.
  if (_getterClosestPointOnCollider.TryGetClosestPoint(transform(), *target, closestPoint))
    _totalTargetPoint.SetValue(closestPoint);

  const Engine::Vector3 targetPosition = target->Position();
  const float distance = Engine::Vector3::Distance(transform().Position(), targetPosition);
  _currentDistanceInScript.SetValue(distance);
  // Measured between the two positions, height included, not to the closest point. A distance
  // equal to the limit still counts as in range.
  if (distance > _attackDistanceInScript.Value()) return TaskStatus::Failure;

  const auto* warrior = target->gameObject().GetComponent<Warrior>();
  // A target without a Warrior has no health to test and is attacked for as long as it exists in
  // range.
  if (warrior != nullptr && warrior->CurrentHealth() <= 0) {
    _target.SetValue(nullptr);
    return TaskStatus::Failure;
  }
  TurnTowards(targetPosition, TurnSpeed);
  TryAttack();
  return TaskStatus::Running;
}

void AttackBehavior::TurnTowards(Engine::Vector3 targetPosition, float speed) {
  Engine::Vector3 direction = targetPosition - transform().Position();
  // Dropping the height keeps the warrior upright when the target stands higher or lower.
  direction.y = 0;
  if (direction.SqrMagnitude() < NoDirection) return;
  const Engine::Quaternion look = Engine::Quaternion::LookRotation(direction);
  // Closes a share of the remaining turn each tick: at 0.02 s and speed 5 that is a tenth, so the
  // turn slows as it nears the target.
  transform().SetRotation(Engine::Quaternion::Lerp(transform().Rotation(), look, Engine::Time::DeltaTime() * speed));
}

void AttackBehavior::TryAttack() {
  // With a delay of 1 and ticks of 0.25 s, the attack tick leaves 0.75, the next three bring it to
  // 0, and the one after attacks again, 1 s later.
  if (_lastAttackTime <= 0) {
    _animator->CrossFade(AnimationPrefs::Attack, AttackTransition);
    _lastAttackTime = _delayBetweenAttack;
  }
  _lastAttackTime -= Engine::Time::DeltaTime();
}

}  // namespace Vantor::Fight
