#pragma once
// An archer's shot, kept apart from the warrior so that the archer only says
// where from, at what and for how much.
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/battle/Arrow.h"
#include "game/battle/TypeDetectableTarget.h"

namespace Vantor::Fight {

// A copy of `arrowTemplate` at the shooter's position and rotation, flying to
// `enemyPosition` as it is now, sparing combatants of `shooterSide`. Null,
// with the template's error in the log, when the template does not exist.
Arrow* ShootArrow(const Engine::TemplateRef<Arrow>& arrowTemplate, const Engine::Transform& shooter,
                  Engine::Vector3 enemyPosition, TypeDetectableTarget shooterSide, int damage);

}  // namespace Vantor::Fight
