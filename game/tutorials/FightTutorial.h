#pragma once
// The guide of the player's first battle: pick a kind of warrior, deploy one,
// then a closing hint for a few seconds. Once a warrior has been deployed it
// marks itself as shown and never runs again.
#include <vector>

#include "engine/core/Component.h"
#include "game/progress/WarriorType.h"

class ViewPanel;

namespace Vantor::Fight {

class WarriorPickView;
class WarriorsFightSpawner;

class FightTutorial : public Engine::Component {
 public:
  // The settings-store key of the shown flag.
  static constexpr const char* FightTutorialShown = "FightTutorialShown";

  // Scene data.
  Engine::Ref<ViewPanel> _pickWarriorStepPanel;
  Engine::Ref<ViewPanel> _finger;
  std::vector<Engine::Ref<WarriorPickView>> _warriorPickViews;
  Engine::Ref<ViewPanel> _buttonHidePanel;
  Engine::Ref<ViewPanel> _spawnWarriorStepPanel;
  Engine::Ref<WarriorsFightSpawner> _warriorsFightSpawner;
  Engine::Ref<ViewPanel> _keepSpawnViewPanel;
  float _viewDisableTime = 3.0f;

  void Start() override;
  void OnDisable() override;

  void OnWarriorTypeChanged(WarriorType warriorType, WarriorPickView* warriorPickView);
  void OnWarriorSpawned();

 private:
  void PickWarriorStep();
  void StopWatchingPicks();
};

}  // namespace Vantor::Fight
