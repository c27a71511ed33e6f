#include "game/battle/CastleCollision.h"

#include "engine/physics/Collider.h"
#include "game/battle/AtackableTarget.h"
#include "game/battle/Castle.h"

namespace Vantor::Fight {

void CastleCollision::OnTriggerStay(Engine::Collider& other) {
  const Engine::GameObject& object = other.gameObject();
  auto* attackable = object.GetComponent<IAttackable>();
  const auto* side = object.GetComponent<AtackableTarget>();
  if (attackable == nullptr || side == nullptr || side->TargetType() != TypeDetectableTarget::Enemy || !_castle) return;
  if (_castle->CurrentHealth() > 0) {
    attackable->PlayTakeDamageAnim();
  } else {
    attackable->EnemyDied();
  }
}

}  // namespace Vantor::Fight
