#pragma once
// One figure of the game: the model inside a board stack, and in battle a
// combatant. The four kinds are its subclasses; the class is the kind.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/battle/Arrow.h"
#include "game/battle/AtackableTarget.h"
#include "game/battle/AttackableRef.h"
#include "game/battle/DamageCollisionHandler.h"
#include "game/battle/DeathMaterial.h"
#include "game/battle/IAttackable.h"
#include "game/progress/WarriorData.h"
#include "game/progress/WarriorType.h"

namespace Vantor::Fight {

class GameStateHandler;

class Warrior : public Engine::Component, public IAttackable {
 public:
  static constexpr int DefaultAttackPower = -100;
  // The animator trigger of death, and the tree's variable that holds the current enemy.
  static constexpr std::string_view DeathAnimation = "Dead";
  static constexpr std::string_view EnemyTransform = "_enemyTransform";

  // Scene data.
  std::shared_ptr<const WarriorData> _warriorData;
  Engine::Ref<Engine::Behaviour::BehaviorTree> _behaviorTree;
  Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
  int _currentLevel = 1;
  bool _isBoss = false;
  Engine::Vector3 _unitFightScale = Engine::Vector3::One();
  Engine::Ref<Engine::AudioSource> _spawnSound;
  float _deathTime = 3.0f;
  DeathMaterial _deathMaterial;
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
  Engine::Behaviour::BehaviorTree* BehaviorTree() const { return _behaviorTree.Get(); }
  const std::shared_ptr<Engine::Behaviour::SharedObject>& Enemy() const { return _enemy; }
  // The object touched by the latest blow that began a damage loop here.
  Engine::GameObject* AttackTarget() const { return _attackTarget.Get(); }

  void SetHealth(int health);
  void SetAttackPower(int attackPower);
  virtual WarriorType GetWarriorType() const;

  bool IsAlive() const final { return _currentHealth > 0; }
  float DamageDelay() const final { return _damageDelay; }
  void TakeDamageWithAnimation(int damage) final;
  void StartTakeDamage(IAttackable& attackable, Engine::Transform& target, int damage, float damageDelay) final;
  void FindNewTarget() final;
  void PlayTakeDamageAnim() final;
  void EnemyDied() final;
  void StopTakeDamage() final;
  void Die() final;
  // Enters the battle: fight scale, tree and agent on, and the win of the
  // battle watched until death or disabling.
  virtual void Init(GameStateHandler& gameStateHandler);
  // Stops fighting and cheers, each winner from its own point of the animation.
  void OnPlayerWon(int currencyForLevel);
  void OnDisable() override;
  virtual void Attack() = 0;

 protected:
  // Takes the tree's current-enemy variable into `_enemy` (none without a tree).
  void FetchEnemy();

  std::shared_ptr<Engine::Behaviour::SharedObject> _enemy;

 private:
  // Both damage paths take damage the same way.
  void ReceiveDamage(int damage);
  void CheckDamage(int damage) const;
  void StopWatchingTheWin();
  Engine::Routine DamageLoop(AttackableRef attackable, int damage, float damageDelay);
  Engine::Routine DeathRoutine();
  Engine::Routine PlayAttackAfterPause();
  Engine::Routine PlayVictoryAfterPause();

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<AtackableTarget> _selfAttackable;
  int _currentHealth = -1;
  int _attackPower = DefaultAttackPower;
  // Set once started; a loop that ended on its own keeps its handle, so no later contact restarts it.
  std::optional<Engine::RoutineHandle> _deathRoutine;
  std::optional<Engine::RoutineHandle> _damageRoutine;
  Engine::Ref<Engine::GameObject> _attackTarget;
  Engine::Ref<GameStateHandler> _gameStateHandler;
};

// The kinds that fight with a weapon: their damage comes from the weapon's
// contact, and their attack animation's "Attack" event only notes the swing.
class MeleeWarrior : public Warrior, public Engine::AnimationEventReceiver {
 public:
  // Scene data.
  Engine::Ref<DamageCollisionHandler> _weapon;

  void Start() override;
  void Attack() override;
  bool OnAnimationEvent(std::string_view name) override;
};

class SwordMan : public MeleeWarrior {};
// Fights at range: its attack animation's release shoots an arrow at where
// the enemy stands at that moment.
class Archer : public Warrior {
 public:
  // Scene data.
  Engine::TemplateRef<Arrow> _arrowTemplate;

  void Attack() override;
  void ShootArrow(TypeDetectableTarget targetType);
};
class Giant : public MeleeWarrior {};
class Elephant : public MeleeWarrior {};

}  // namespace Vantor::Fight
