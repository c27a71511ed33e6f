#pragma once
// Guides a new player through the board in five steps over several visits:
// buy a warrior, merge two, start a battle, later buy an archer, and collect
// gold from the reward window. The number of finished steps is stored.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class RewardWindow;
class ViewPanel;

namespace Vantor::Merge {

class CellsField;
class MergeUIButton;

class MergeTutorial : public Engine::Component {
 public:
  static constexpr const char* KEY_TUTORIAL = "MergeTutorial";
  static constexpr int COUNT_TUTORIALS = 5;

  // Scene data.
  int _initialMoneyCount = 1000;
  Engine::Ref<MergeUIButton> _buyWarriorButton;
  int _buyWarriorButtonClicksCount = 1;
  Engine::Ref<ViewPanel> _buyWarriorStepViewPanel;
  Engine::Ref<Engine::GameObject> _buyWarriorImage;
  Engine::Ref<MergeUIButton> _buyArcherButton;
  int _buyAccherButtonClicksCount = 1;
  Engine::Ref<ViewPanel> _buyArcherStepViewPanel;
  Engine::Ref<Engine::GameObject> _buyArcherImageView;
  Engine::Ref<CellsField> _cellsField;
  Engine::Ref<ViewPanel> _mergeStepViewPanel;
  int _mergesCount = 1;
  Engine::Ref<Engine::UI::Button> _startLevelButton;
  Engine::Ref<ViewPanel> _startBattleStepViewPanel;
  Engine::Ref<ViewPanel> _getRewardGoldStep;
  Engine::Ref<ViewPanel> _getRewardGoldStep_2;
  Engine::Ref<Engine::UI::Button> _currencydButton;
  Engine::Ref<RewardWindow> rewardWindow;
  Engine::Ref<ViewPanel> _buyCellViewPanel;
  Engine::Ref<Engine::UI::Button> _buyCellButton;

  // The tutorial step counter: how many steps are finished.
  int completeTutorials = 0;

  // Every opening of the board. The scene creates the currency handler after
  // this object, so the starting balance is stored before the handler reads it.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HideAllHints();
  void ShowCellPurchaseWhenOver();
  Engine::Routine KeepCellPurchaseHidden();
  void SaveCurrentStep();

  void BuyWarriorStep();
  void MergeStep();
  void StartBattleStep();
  void BuyArcherStep();
  void GetGoldStep();

  void OnBuyWarriorButtonClick();
  void OnUnitMerged();
  void OnBuyArcherButtonClick();
  void OnCurrencyButtonClick();
  void OnRewardWindowHidden();

  // Clicks and merges during this visit.
  int _stepTicksCount = 0;
};

}  // namespace Vantor::Merge
