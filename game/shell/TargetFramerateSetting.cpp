/*
 * Registration only queues a plain static function, so no object has to stay alive until the
 * engine calls it.
 */
#include "game/shell/TargetFramerateSetting.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

void TargetFramerateSetting::RegisterWith(Engine::Runtime& runtime) {
  runtime.AfterFirstSceneLoad().push_back(&TargetFramerateSetting::SetTargetFramerate);
}

void TargetFramerateSetting::SetTargetFramerate() { Engine::Application::SetTargetFrameRate(TargetFramerate); }
