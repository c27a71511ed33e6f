/*
 * Ties each combat task type to the text name under which the registry knows it. The strings are
 * separate from the class names, so renaming a class leaves them as they are, while changing a
 * string cuts off any tree data that still uses the old one.
 */
#include "game/battle/ai/CombatTasks.h"

#include "engine/behaviour/TaskRegistry.h"
#include "game/battle/ai/AttackBehavior.h"
#include "game/battle/ai/CheckTargetIsNull.h"
#include "game/battle/ai/FindTargetsBehavior.h"
#include "game/battle/ai/GetterDistance.h"
#include "game/battle/ai/MovementToTargetBehavior.h"
#include "game/battle/ai/StopMovementBehavior.h"

namespace Vantor::Fight {

void RegisterCombatTasks(Engine::Behaviour::TaskRegistry& registry) {
  registry.Register<FindTargetsBehavior>("FindTargetsBehavior");
  registry.Register<GetterDistance>("GetterDistance");
  registry.Register<MovementToTargetBehavior>("MovementToTargetBehavior");
  registry.Register<StopMovementBehavior>("StopMovementBehavior");
  registry.Register<CheckTargetIsNull>("CheckTargetIsNull");
  registry.Register<AttackBehavior>("AttackBehavior");
}

}  // namespace Vantor::Fight
