/*
 * Starts a run of the game: Boot clears state left by an earlier run, configures ads, and has
 * RegisterAll fill the scene list before it loads scene 0. That index relies on the start scene
 * being registered first, so the order of the registrations matters.
 */
#include "content/GameContent.h"

#include "content/scenes/Scenes.h"
#include "engine/ads/AdMediation.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/Runtime.h"
#include "game/battle/ai/CombatTasks.h"
#include "game/settings/Localizator.h"
#include "game/shell/SceneLoaders.h"
#include "game/shell/Singleton.h"
#include "game/shell/TargetFramerateSetting.h"

namespace Content {

void RegisterAll(Engine::Runtime& runtime, const GameConfig& config) {
  auto& scenes = runtime.Scenes();
  // The lambda keeps its own copy of the settings, since the builder can run after the caller's
  // reference has gone.
  scenes.Register("StartScene", [config] { Scenes::BuildStartScene(config); });
  scenes.Register(MergeScene::Name, &Scenes::BuildMergeScene);
  scenes.Register(FightScene::Name, &Scenes::BuildFightScene);
  for (const char* unused : {InitialScene::Name, Loading_Screen::Name, Home_Screen::Name, DemoScene::Name,
                             SampleScene::Name})
    scenes.Register(unused, &Scenes::BuildUnusedScene);
  Vantor::Fight::RegisterCombatTasks(runtime.Service<Engine::Behaviour::TaskRegistry>());
}

void Boot(Engine::Runtime& runtime, const GameConfig& config) {
  Core::Singleton<>::ResetForNewRun();
  Localization::Localizator::ResetForNewRun();
  // Invalid settings throw here, before any scene is registered or loaded.
  runtime.Service<Engine::AdMediation>().Configure(config.ads);
  RegisterAll(runtime, config);
  TargetFramerateSetting::RegisterWith(runtime);
  runtime.Scenes().LoadScene(0);
}

}  // namespace Content
