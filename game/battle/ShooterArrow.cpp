/*
 * Passes the model's release event on to the archer's attack and answers false to other events.
 */
#include "game/battle/ShooterArrow.h"

void ShooterArrow::Shoot() { _archer->Attack(); }

bool ShooterArrow::OnAnimationEvent(std::string_view name) {
  if (name != ShootEvent) return false;
  Shoot();
  return true;
}
