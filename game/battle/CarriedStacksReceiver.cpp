/*
 * Keeps the list it is handed, even a missing one, then moves each live stack into its own scene
 * before switching it to battle state.
 */
#include "game/battle/CarriedStacksReceiver.h"

#include "engine/core/Runtime.h"
#include "game/board/MergeObject.h"

namespace Vantor::Fight {

void CarriedStacksReceiver::OnSceneLoaded(MergeObjectList argument) {
  _received = argument;
  if (!argument) return;
  Engine::Runtime& runtime = Engine::Runtime::Current();
  for (const auto& stack : *argument) {
    if (!stack) continue;
    runtime.MoveGameObjectToScene(&stack->gameObject(), *gameObject().GetScene());
    stack->SwitchToBattleState();
  }
}

}  // namespace Vantor::Fight
