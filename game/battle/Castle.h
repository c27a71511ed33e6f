#pragma once
// The enemy of every battle: a castle with a list of defenders. It takes the
// player's blows and arrows and the wounds of the defenders it watches, shakes
// when hit, sheds parts of its model as its health falls, and when its health
// is gone removes its defenders and lets every remaining part fall.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/ads/KorvelLevelAnalyticsData.h"
#include "game/battle/AttackableRef.h"
#include "game/battle/CastleRigidbodyHandler.h"
#include "game/battle/IAttackable.h"
#include "game/battle/Warrior.h"
#include "game/progress/WarriorType.h"

namespace Vantor::Fight {

class Castle : public Engine::Component, public IAttackable {
 public:
  static constexpr float CastleDamageDelay = 0.3f;

  // Scene data.
  std::vector<Engine::Ref<Warrior>> _defenders;
  // Kinds of defenders whose wounds wound the castle too.
  std::vector<WarriorType> _defendersTypesToCountHealth;
  Engine::Ref<CastleRigidbodyHandler> _castleRigidbodyHandler;
  int _levelCompleteTime = 30;
  int _levelFailTime = 45;
  int _maxAttackPower = 5;
  float _defendersHealthPercent = 0.75f;
  float _castlePartsDropStep = 0.1f;
  bool _isNeedAnimation = true;
  bool _isBoss = false;
  float _shakeTime = 0.25f;
  Engine::Vector2 _shakePerlinVector;
  KorvelLevelAnalyticsData _analyticsData;

  Engine::Event<int> HealthInited;
  // The share of health left (1 is full), and the health itself.
  Engine::Event<float, int> HealthChanged;
  Engine::Event<> Died;

  // Sets the castle's health and hands its defenders their health and attack.
  void Init(int health, int attackPower);

  int CurrentHealth() const { return _currentHealth; }
  int MaxHealth() const { return _maxHealth; }
  float HealthLeftPercent() const;
  int WarriorsCount() const { return static_cast<int>(_defenders.size()); }
  int LevelCompleteTime() const { return _levelCompleteTime; }
  int LevelFailTime() const { return _levelFailTime; }
  int MaxAttackPower() const { return _maxAttackPower; }
  KorvelLevelAnalyticsData& AnalyticsData() { return _analyticsData; }
  const std::vector<Engine::Ref<Warrior>>& DefendersToObserveDamage() const { return _defendersToObserveDamageList; }

  bool IsAlive() const override { return _currentHealth > 0; }
  float DamageDelay() const override { return CastleDamageDelay; }
  void TakeDamageWithAnimation(int damage) override;
  void StartTakeDamage(IAttackable& attackable, Engine::Transform& target, int damage, float damageDelay) override;
  void FindNewTarget() override {}
  void PlayTakeDamageAnim() override {}
  void EnemyDied() override {}
  void StopTakeDamage() override;
  void Die() override;

  void Start() override;
  void OnDisable() override;

 private:
  void HitReaction();
  void TakeDamge(int damage);
  void OnDefenderDamaged(int damage);
  void OnDefenderDied(Warrior* warrior);
  void Unsubscribe(Warrior& defender);
  Engine::Routine DamageLoop(AttackableRef attackable, int damage, float damageDelay);
  Engine::Routine Shake();

  float _nextPartDropStep = 0;
  int _currentHealth = 0;
  int _maxHealth = 0;
  bool _isAlive = true;
  Engine::RoutineHandle _castleShakeCoroutine;
  Engine::Vector3 _defaultPosition;
  std::vector<Engine::Ref<Warrior>> _defendersToObserveDamageList;
  // Held from the first weapon contact on, so that no later contact starts a second loop.
  std::optional<Engine::RoutineHandle> _damageCoroutine;
};

}  // namespace Vantor::Fight
