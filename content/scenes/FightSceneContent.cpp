// The battle scene: the arena, the castle of the level, the deployment of the
// warriors the board sent, the outcome and its end screen, the first battle's tutorial.
#include <vector>

#include "content/audio/BattleSounds.h"
#include "content/audio/GameMixer.h"
#include "content/audio/MusicContent.h"
#include "content/scenes/FightArena.h"
#include "content/scenes/Scenes.h"
#include "content/templates/CastleTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/GameTemplates.h"
#include "content/ui/FightInterfaceContent.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/battle/BattleSceneLoad.h"
#include "game/battle/GameStateHandler.h"
#include "game/battle/RaycastCheckUnderMouse.h"
#include "game/battle/WarriorsFightSpawner.h"

namespace Content::Scenes {
namespace {

Engine::Runtime& Runtime() { return Engine::Runtime::Current(); }

// What each level's win pays: the bounty of the level that comes next. A lost
// battle pays its own level's bounty in proportion to the castle destroyed.
const std::vector<int> BountyList{150, 250, 350, 500, 700, 900, 1100, 1350, 1600, 1900};
// The bounties rise a little faster than the prices do (each purchase costs
// 50 more than the one before), so that the board keeps growing. Past the
// list a level pays this much more than the one before it: enough for a unit
// upgrade or a cell a level, without the balance running away from what the
// board can still spend it on.
constexpr int AfterListBounty = 300;
constexpr int LateCastlesFrom = 8;

Vantor::Fight::GameStateHandler* BuildOutcome(Vantor::Fight::WarriorsFightSpawner& spawner) {
  Engine::GameObject* object = Runtime().CreateObject("GameStateHandler");
  auto* handler = object->AddComponent<Vantor::Fight::GameStateHandler>();
  handler->_warriorsFightSpawner = &spawner;
  handler->_bountyList = BountyList;
  handler->_afterListBounty = AfterListBounty;
  handler->_winSound = Audio::AttachSound(object->transform(), "WinSound", Audio::WinClip());
  handler->_failSound = Audio::AttachSound(object->transform(), "FailSound", Audio::FailClip());
  return handler;
}

Vantor::Fight::WarriorsFightSpawner* BuildDeployment(const FightArena::Arena& arena, const Ui::FightInterface& ui) {
  Engine::GameObject* object = Runtime().CreateObject("WarriorsSpawner");
  auto* checker = object->AddComponent<Vantor::Fight::RaycastCheckUnderMouse>();
  checker->_raycaster = ui.canvas->GetComponent<Engine::UI::GraphicRaycaster>();
  checker->_ground = arena.ground;
  auto* spawner = object->AddComponent<Vantor::Fight::WarriorsFightSpawner>();
  spawner->_spawnUnitParticle = {Templates::SpawnUnitParticle};
  return spawner;
}

}  // namespace

void BuildFightScene() {
  Templates::RegisterGameTemplates(Runtime().Templates());
  const FightArena::Arena arena = FightArena::Build();
  // The board's music plays on through the battle.
  Audio::BuildMusic();
  const Ui::FightInterface ui = Ui::BuildFightInterface();
  Vantor::Fight::WarriorsFightSpawner* spawner = BuildDeployment(arena, ui);
  Vantor::Fight::GameStateHandler* outcome = BuildOutcome(*spawner);
  spawner->_gameStateHandler = outcome;
  ui.endScreenView->_gameStateHandler = outcome;
  Ui::BuildFightTutorial(ui)->_warriorsFightSpawner = spawner;

  auto* setup = Runtime().CreateObject("BattleSetup")->AddComponent<Vantor::Fight::BattleSceneLoad>();
  setup->_warriorsSpawner = spawner;
  setup->_archersPickView = ui.pickViews[0];
  setup->_swordmansPickView = ui.pickViews[1];
  setup->_giantsPickView = ui.pickViews[2];
  setup->_elephantsPickView = ui.pickViews[3];
  for (const std::string& name : Templates::CastleTemplateNames()) setup->_castlesList.push_back({name});
  // Past the list the castle is drawn from its last three, so that a late
  // level is never one of the easier castles again.
  setup->_castleIndexStartRandomIndex = LateCastlesFrom;
  setup->_castleSpawnPoint = arena.castleSpawnPoint;
  setup->_castleHealthView = ui.castleHealthView;
  setup->_gameStateHandler = outcome;
}

}  // namespace Content::Scenes
