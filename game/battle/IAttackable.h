#pragma once
// What every combatant (warriors and the castle) offers to those that fight it.
namespace Engine {
class Transform;
}

namespace Vantor::Fight {

class IAttackable {
 public:
  virtual ~IAttackable() = default;
  virtual bool IsAlive() const = 0;
  // Seconds between two damage ticks taken by this combatant.
  virtual float DamageDelay() const = 0;
  virtual void TakeDamageWithAnimation(int damage) = 0;
  virtual void StartTakeDamage(IAttackable& attackable, Engine::Transform& target, int damage, float damageDelay) = 0;
  virtual void FindNewTarget() = 0;
  virtual void PlayTakeDamageAnim() = 0;
  virtual void EnemyDied() = 0;
  virtual void StopTakeDamage() = 0;
  virtual void Die() = 0;
};

}  // namespace Vantor::Fight
