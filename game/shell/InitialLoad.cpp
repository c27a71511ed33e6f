/*
 * Start launches a routine that sits out a fixed wait, then requests the merge scene.
 */
#include "game/shell/InitialLoad.h"

#include "game/shell/SceneLoaders.h"

void InitialLoad::Start() { StartRoutine(LoadAfterWait()); }

Engine::Routine InitialLoad::LoadAfterWait() {
  co_await Engine::Wait(ApproximateLoadTime);
  MergeScene::Load(Engine::LoadSceneMode::Single);
}
