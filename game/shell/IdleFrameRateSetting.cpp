/*
 * Applies the idle frame rate while enabled; disabling sets 0, not the earlier value.
 */
#include "game/shell/IdleFrameRateSetting.h"

#include "engine/core/Runtime.h"

void IdleFrameRateSetting::OnEnable() { Engine::Runtime::Current().SetIdleFrameRate(_idleFrameRate); }

void IdleFrameRateSetting::OnDisable() { Engine::Runtime::Current().SetIdleFrameRate(0); }
