#pragma once
// The battle button: shows the loading screen and opens the battle scene with
// the board's stacks, each kept alive across the scene change and parked out
// of sight. With no stack on the board there is nobody to send, and a battle
// could never end: the button then only says so for a moment.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "game/shell/ViewPanel.h"

namespace Vantor::Merge {

class CellsField;

class BattleSceneLoadButton : public Engine::Component {
 public:
  // Scene data.
  Engine::Ref<CellsField> _cellsField;
  Engine::Ref<ViewPanel> _loadingScreenPanel;
  Engine::Ref<ViewPanel> _emptyBoardHintPanel;
  float _emptyBoardHintTime = 2.0f;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnloadLevelButtonClick();
  void ShowEmptyBoardHint();

  Engine::Ref<Engine::UI::Button> _loadLevelButton;
  const Engine::Vector3 _initialPlacement{-10000, -10000, -10000};
};

}  // namespace Vantor::Merge
