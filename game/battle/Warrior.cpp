#include "game/battle/Warrior.h"

#include <fmt/format.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "game/board/MergeObject.h"

namespace Vantor::Fight {
namespace {

constexpr int MergeScenePosition = 1;
constexpr int FightScenePosition = 2;

void CheckAtLeastOne(const char* name, int value) {
  if (value <= 0)
    throw Engine::ArgumentOutOfRangeException(fmt::format("{0} can't be less, than 1! Now it equals {1}", name, value));
}

[[noreturn]] void BattleNotBuilt() {
  throw Engine::NotImplementedException("The battle behaviour of warriors is not built yet");
}

}  // namespace

void Warrior::Awake() {
  _animator = gameObject().GetComponentInChildren<Engine::Animator>(true);
  _selfAttackable = gameObject().GetComponent<AtackableTarget>();
  if (_spawnSound) _spawnSound->SetPlayOnAwake(false);
  if (_warriorData) {
    if (_currentHealth == -1) _currentHealth = _warriorData->Health() * _currentLevel;
    if (_attackPower == DefaultAttackPower) _attackPower = _warriorData->AttackPower() * _currentLevel;
  }
  auto* mergeObject = gameObject().GetComponent<Vantor::Merge::MergeObject>();
  if (mergeObject == nullptr) return;
  const int scene = Engine::Runtime::Current().ActiveScene().BuildIndex();
  if (scene == MergeScenePosition) mergeObject->RotateModelInMergeScene();
  if (scene == FightScenePosition) mergeObject->RotateModelInFightScene();
}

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
  if (dynamic_cast<const SwordMan*>(this) != nullptr) return WarriorType::Swordman;
  if (dynamic_cast<const Archer*>(this) != nullptr) return WarriorType::Archer;
  if (dynamic_cast<const Giant*>(this) != nullptr) return WarriorType::Giant;
  if (dynamic_cast<const Elephant*>(this) != nullptr) return WarriorType::Elephant;
  throw Engine::NotImplementedException("Unknown warrior type!");
}

void Warrior::TakeDamageWithAnimation(int) { BattleNotBuilt(); }
void Warrior::StartTakeDamage(IAttackable&, Engine::Transform&, int, float) { BattleNotBuilt(); }
void Warrior::FindNewTarget() { BattleNotBuilt(); }
void Warrior::PlayTakeDamageAnim() { BattleNotBuilt(); }
void Warrior::EnemyDied() { BattleNotBuilt(); }
void Warrior::StopTakeDamage() { BattleNotBuilt(); }
void Warrior::Die() { BattleNotBuilt(); }
void Warrior::Init(GameStateHandler&) { BattleNotBuilt(); }
void SwordMan::Attack() { BattleNotBuilt(); }
void Archer::Attack() { BattleNotBuilt(); }
void Giant::Attack() { BattleNotBuilt(); }
void Elephant::Attack() { BattleNotBuilt(); }

}  // namespace Vantor::Fight
