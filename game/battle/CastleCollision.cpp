#include "game/battle/CastleCollision.h"

#include "engine/physics/Collider.h"
#include "game/battle/AtackableTarget.h"
#include "game/battle/Castle.h"

namespace Vantor::Fight {

void CastleCollision::OnTriggerStay(Engine::Collider& other) {
  // Most of what stays in the zone is the castle's own parts, which have no side.
  const Engine::GameObject& object = other.gameObject();
  const auto* side = object.GetComponent<AtackableTarget>();
  if (side == nullptr || side->TargetType() != TypeDetectableTarget::Enemy || !_castle) return;
  auto* attackable = object.GetComponent<IAttackable>();
  if (attackable == nullptr) return;
  if (_castle->CurrentHealth() > 0) {
    attackable->PlayTakeDamageAnim();
  } else {
    attackable->EnemyDied();
  }
}

}  // namespace Vantor::Fight
