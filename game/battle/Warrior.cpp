/*
 * Carries a figure from its setup through fighting to its removal. Awake fills in health and
 * attack power from the data and the level, and Init enters the battle by switching on the tree
 * and the agent. Damage comes as a single blow or as a repeating loop; both check the amount,
 * subtract it and start the death routine once health is zero or less. That routine announces the
 * death, stops behaviour and movement, then sinks and destroys the object. Melee kinds leave the
 * damage to their weapon, while the archer fires at the enemy held by the behaviour tree.
 */
#include "game/battle/Warrior.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AnimationPrefs.h"
#include "game/battle/GameStateHandler.h"
#include "game/battle/ShootArrow.h"
#include "game/board/MergeObject.h"

namespace Vantor::Fight {
namespace {

constexpr int MergeScenePosition = 1;
constexpr int FightScenePosition = 2;
// A short beat before a reaction, so that it follows the blow it answers.
constexpr double ReactionPause = 0.05;
constexpr float AttackCrossFade = 0.02f;

void CheckAtLeastOne(const char* name, int value) {
  // Zero is refused as well, so SetHealth cannot leave a warrior that IsAlive reports as dead.
  if (value <= 0)
    throw Engine::ArgumentOutOfRangeException(fmt::format("{0} can't be less, than 1! Now it equals {1}", name, value));
}

}  // namespace

void Warrior::Awake() {
  _animator = gameObject().GetComponentInChildren<Engine::Animator>(true);
  _selfAttackable = gameObject().GetComponent<AtackableTarget>();
  if (_spawnSound) _spawnSound->SetPlayOnAwake(false);
  if (_warriorData) {
    // The values -1 and DefaultAttackPower mean "not set yet", so numbers given before Awake are
    // kept. With a base health of 50, level 3 starts at 150.
    if (_currentHealth == -1) _currentHealth = _warriorData->Health() * _currentLevel;
    if (_attackPower == DefaultAttackPower) _attackPower = _warriorData->AttackPower() * _currentLevel;
  }
  auto* mergeObject = gameObject().GetComponent<Vantor::Merge::MergeObject>();
  if (mergeObject == nullptr) return;
  const int scene = Engine::Runtime::Current().ActiveScene().BuildIndex();
  if (scene == MergeScenePosition) mergeObject->RotateModelInMergeScene();
  if (scene == FightScenePosition) mergeObject->RotateModelInFightScene();
}

// The full health for the level, worked out anew on each call; damage and SetHealth change only
// the current health.
int Warrior::Health() const {
  if (!_warriorData) throw Engine::NullReferenceException();
  return _warriorData->Health() * _currentLevel;
}

TypeDetectableTarget Warrior::SelfTargetType() const { return _selfAttackable->TargetType(); }

void Warrior::SetHealth(int health) {
  CheckAtLeastOne("health", health);
  _currentHealth = health;
}

void Warrior::SetAttackPower(int attackPower) {
  CheckAtLeastOne("attackPower", attackPower);
  _attackPower = attackPower;
}

WarriorType Warrior::GetWarriorType() const {
  // The kinds are siblings, so at most one of these casts succeeds and their order does not
  // matter.
  if (dynamic_cast<const SwordMan*>(this) != nullptr) return WarriorType::Swordman;
  if (dynamic_cast<const Archer*>(this) != nullptr) return WarriorType::Archer;
  if (dynamic_cast<const Giant*>(this) != nullptr) return WarriorType::Giant;
  if (dynamic_cast<const Elephant*>(this) != nullptr) return WarriorType::Elephant;
  throw Engine::NotImplementedException("Unknown warrior type!");
}

void Warrior::CheckDamage(int damage) const {
  if (damage < 0)
    throw Engine::ArgumentOutOfRangeException(
        fmt::format("Damage can't be less, than 0! It's now {0} on {1}", damage, gameObject().Name()));
}

void Warrior::ReceiveDamage(int damage) {
  // Listeners are called before the subtraction, so a handler that reads CurrentHealth still sees
  // the value from before the blow.
  WarriorDamaged.Invoke(damage);
  _currentHealth -= damage;
}

void Warrior::TakeDamageWithAnimation(int damage) {
  CheckDamage(damage);
  if (_isBoss) return;
  ReceiveDamage(damage);
  // Health may drop below zero. Once _deathRoutine is set, further blows still subtract but do not
  // start a second death.
  if (_currentHealth <= 0 && !_deathRoutine) Die();
}

void Warrior::StartTakeDamage(IAttackable& attackable, Engine::Transform& target, int damage, float damageDelay) {
  // Blows that land while a loop runs do not stack: the loop keeps its own damage and pace.
  if (!_damageRoutine) _damageRoutine = StartRoutine(DamageLoop(AttackableRef(attackable), damage, damageDelay));
  // Set on every call, even when a running loop keeps its earlier attacker.
  _attackTarget = &target.gameObject();
}

Engine::Routine Warrior::DamageLoop(AttackableRef attackable, int damage, float damageDelay) {
  // The loop outlives the contact that began it: only death, a boss or StopTakeDamage ends it.
  while (attackable && attackable.Get()->IsAlive()) {
    // The wait comes first, so the first hit lands one damageDelay after the contact. The
    // attacker's life is tested before the wait only, so a hit already being waited for still
    // lands if the attacker dies meanwhile.
    co_await Engine::Wait(damageDelay);
    CheckDamage(damage);
    if (_isBoss) co_return;
    ReceiveDamage(damage);
    if (_currentHealth <= 0 && !_deathRoutine) {
      // Cleared before Die, so that a StopTakeDamage call reached from the death finds no handle
      // to this loop, which is still running.
      _damageRoutine.reset();
      Die();
      co_return;
    }
  }
}

void Warrior::StopTakeDamage() {
  if (_damageRoutine) StopRoutine(*_damageRoutine);
  _damageRoutine.reset();
}

void Warrior::Die() { _deathRoutine = StartRoutine(DeathRoutine()); }

Engine::Routine Warrior::DeathRoutine() {
  // Comes first so that a win declared during the death does not start the cheer on a dying
  // figure.
  StopWatchingTheWin();
  WarriorDied.Invoke(this);
  if (_animator) _animator->SetTrigger(DeathAnimation);
  if (_navMeshAgent) _navMeshAgent->SetEnabled(false);
  if (_behaviorTree) _behaviorTree->SetEnabled(false);
  if (_deathMaterial.IsMaterialAbleToChanged()) _deathMaterial.SetDieMaterial();
  co_await Engine::Wait(_deathTime);
  // Sinks deeper the taller it stands, and is gone when the sinking ends.
  Engine::Transform& self = transform();
  // With a _deathTime of 3 and a height scale of 2 it sinks 6 units in 3 seconds, after a wait of
  // 3 seconds, so the object goes about 6 seconds after death.
  const Engine::Vector3 sunk = self.Position() + Engine::Vector3{0, -1, 0} * (_deathTime * self.LocalScale().y);
  Engine::Tweens::Move(self, sunk, _deathTime);
  Engine::Runtime::Current().Destroy(&gameObject(), _deathTime);
}

void Warrior::FindNewTarget() {
  if (_navMeshAgent) _navMeshAgent->SetEnabled(true);
  if (_behaviorTree) _behaviorTree->SetEnabled(true);
}

void Warrior::PlayTakeDamageAnim() {
  // The reaction to a blow is the attack animation itself, so a figure already in it on layer 0 is
  // left to finish its swing.
  if (_animator && _animator->GetCurrentStateInfo(0).IsName(AnimationPrefs::Attack)) return;
  StartRoutine(PlayAttackAfterPause());
}

Engine::Routine Warrior::PlayAttackAfterPause() {
  co_await Engine::Wait(ReactionPause);
  if (_animator) _animator->CrossFade(AnimationPrefs::Attack, AttackCrossFade);
}

void Warrior::EnemyDied() { StartRoutine(PlayVictoryAfterPause()); }

Engine::Routine Warrior::PlayVictoryAfterPause() {
  co_await Engine::Wait(ReactionPause);
  if (_animator) _animator->Play(AnimationPrefs::Victory);
}

void Warrior::Init(GameStateHandler& gameStateHandler) {
  if (_spawnSound) _spawnSound->Play();
  transform().SetLocalScale(_unitFightScale);
  // Kept so that StopWatchingTheWin can remove the subscription made on the next line.
  _gameStateHandler = &gameStateHandler;
  gameStateHandler.PlayerWon.Add(this, &Warrior::OnPlayerWon);
  if (_behaviorTree) _behaviorTree->SetEnabled(true);
  if (_navMeshAgent) _navMeshAgent->SetEnabled(true);
  FetchEnemy();
}

void Warrior::OnPlayerWon(int /*currencyForLevel*/) {
  if (_behaviorTree) _behaviorTree->SetEnabled(false);
  // The agent stays on: a winner stands where it is.
  if (_animator) _animator->Play(AnimationPrefs::Victory, 0, Engine::Random::Range(0.0f, 1.0f));
}

void Warrior::StopWatchingTheWin() {
  if (_gameStateHandler) _gameStateHandler->PlayerWon.Remove(this, &Warrior::OnPlayerWon);
}

void Warrior::OnDisable() { StopWatchingTheWin(); }

void MeleeWarrior::Start() {
  // A figure that never fights (one on the board, say) may come without a weapon.
  if (_weapon) _weapon->Init(SelfTargetType(), AttackPower(), _damageDelay);
}

void MeleeWarrior::Attack() {
  if (_enemy && _enemy->Value()) Engine::Debug::Log("Attack");
}

bool MeleeWarrior::OnAnimationEvent(std::string_view name) {
  if (name != AnimationPrefs::Attack) return false;
  Attack();
  return true;
}

void Warrior::FetchEnemy() {
  // Holds the tree's variable rather than the object in it, which is why callers test both _enemy
  // and its Value().
  _enemy = _behaviorTree ? _behaviorTree->GetVariable<Engine::Ref<Engine::GameObject>>(std::string(EnemyTransform))
                         : nullptr;
}

void Archer::Attack() {
  // Fetched again for each shot instead of relying on what Init found; without a current enemy no
  // arrow is made.
  FetchEnemy();
  if (_enemy && _enemy->Value()) ShootArrow(SelfTargetType());
}

// Uses the enemy without testing it, so call it only when _enemy holds an object, as Attack makes
// sure.
void Archer::ShootArrow(TypeDetectableTarget targetType) {
  // Qualified: the member of the same name hides the free function here.
  Vantor::Fight::ShootArrow(_arrowTemplate, transform(), _enemy->Value()->transform().Position(), targetType,
                            AttackPower());
}

}  // namespace Vantor::Fight
