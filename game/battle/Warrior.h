#pragma once
// One figure of the game: the model inside a board stack, and in battle a
// combatant. The four kinds are its subclasses; the class is the kind.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "game/battle/AtackableTarget.h"
#include "game/battle/IAttackable.h"
#include "game/progress/WarriorData.h"
#include "game/progress/WarriorType.h"

namespace Vantor::Fight {

class GameStateHandler;

class Warrior : public Engine::Component, public IAttackable {
 public:
  static constexpr int DefaultAttackPower = -100;

  // Scene data.
  std::shared_ptr<const WarriorData> _warriorData;
  int _currentLevel = 1;
  bool _isBoss = false;
  Engine::Vector3 _unitFightScale = Engine::Vector3::One();
  Engine::Ref<Engine::AudioSource> _spawnSound;
  float _deathTime = 3.0f;
  float _damageDelay = 0.5f;

  Engine::Event<int> WarriorDamaged;
  Engine::Event<Warrior*> WarriorDied;

  void Awake() override;

  int Health() const;
  int AttackPower() const { return _attackPower; }
  int CurrentLevel() const { return _currentLevel; }
  int CurrentHealth() const { return _currentHealth; }
  TypeDetectableTarget SelfTargetType() const;
  Engine::Animator* GetAnimator() const { return _animator.Get(); }

  void SetHealth(int health);
  void SetAttackPower(int attackPower);
  virtual WarriorType GetWarriorType() const;

  bool IsAlive() const final { return _currentHealth > 0; }
  float DamageDelay() const final { return _damageDelay; }
  // The fighting itself comes with the battle; until then these raise a not-implemented error.
  void TakeDamageWithAnimation(int damage) final;
  void StartTakeDamage(IAttackable& attackable, Engine::Transform& target, int damage, float damageDelay) final;
  void FindNewTarget() final;
  void PlayTakeDamageAnim() final;
  void EnemyDied() final;
  void StopTakeDamage() final;
  void Die() final;
  virtual void Init(GameStateHandler& gameStateHandler);
  virtual void Attack() = 0;

 private:
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<AtackableTarget> _selfAttackable;
  int _currentHealth = -1;
  int _attackPower = DefaultAttackPower;
};

class SwordMan : public Warrior {
 public:
  void Attack() override;
};
class Archer : public Warrior {
 public:
  void Attack() override;
};
class Giant : public Warrior {
 public:
  void Attack() override;
};
class Elephant : public Warrior {
 public:
  void Attack() override;
};

}  // namespace Vantor::Fight
