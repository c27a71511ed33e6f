/*
 * Creates the arrow at the shooter's place, then gives it target, side and damage through Init,
 * and passes a failed creation on as null.
 */
#include "game/battle/ShootArrow.h"

#include "engine/core/Runtime.h"

namespace Vantor::Fight {

Arrow* ShootArrow(const Engine::TemplateRef<Arrow>& arrowTemplate, const Engine::Transform& shooter,
                  Engine::Vector3 enemyPosition, TypeDetectableTarget shooterSide, int damage) {
  Arrow* arrow = arrowTemplate.Instantiate(shooter.Position(), shooter.Rotation());
  if (arrow != nullptr) arrow->Init(enemyPosition, shooterSide, damage);
  return arrow;
}

}  // namespace Vantor::Fight
