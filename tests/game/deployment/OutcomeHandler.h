#pragma once
// The battle's outcome handler, which the deployment only hands on to each
// warrior it sends in. A battle built without one of its own gets a bare
// component of that name here, enough to be handed on.
#if __has_include("game/battle/GameStateHandler.h")
#include "game/battle/GameStateHandler.h"
#else
#include "engine/core/Component.h"

namespace Vantor::Fight {
class GameStateHandler : public Engine::Component {};
}  // namespace Vantor::Fight
#endif
