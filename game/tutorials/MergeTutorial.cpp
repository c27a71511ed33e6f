#include "game/tutorials/MergeTutorial.h"

#include "engine/core/SettingsStore.h"
#include "game/ads/AppmetricaManager.h"
#include "game/ads/RewardWindow.h"
#include "game/board/CellsField.h"
#include "game/board/MergeUIButton.h"
#include "game/progress/CurrencyPrefs.h"
#include "game/settings/Localizator.h"
#include "game/shell/ViewPanel.h"

namespace Vantor::Merge {

using Core::AppmetricaManager;
using Localization::Localizator;

namespace {
// The archer purchase waits until the player has won two levels.
constexpr int LevelsBeforeArcherStep = 3;
}  // namespace

void MergeTutorial::OnEnable() {
  _stepTicksCount = 0;
  HideAllHints();
  completeTutorials = Engine::Settings::GetInt(KEY_TUTORIAL, 0);
  ShowCellPurchaseWhenOver();
  if (completeTutorials > COUNT_TUTORIALS - 1) return;
  StartRoutine(KeepCellPurchaseHidden());
  if (completeTutorials == COUNT_TUTORIALS - 1) {
    GetGoldStep();
    return;
  }
  _buyArcherImageView->SetActive(false);
  _buyArcherButton->gameObject().SetActive(false);
  switch (completeTutorials) {
    case 0:
      Engine::Settings::SetInt(Prefs::CurrencyPrefs::CurrencyAmount, _initialMoneyCount);
      BuyWarriorStep();
      break;
    case 1:
      MergeStep();
      break;
    case 2:
      StartBattleStep();
      break;
    default:
      if (Engine::Settings::GetInt(Prefs::LevelLoadPrefs::CompletedLevels, 1) >= LevelsBeforeArcherStep)
        BuyArcherStep();
      break;
  }
}

void MergeTutorial::OnDisable() {
  // A step's listeners belong to this visit; enabling again must not add a second set.
  if (_buyWarriorButton) _buyWarriorButton->ButtonClickCallback.Remove(this, &MergeTutorial::OnBuyWarriorButtonClick);
  if (_buyArcherButton) _buyArcherButton->ButtonClickCallback.Remove(this, &MergeTutorial::OnBuyArcherButtonClick);
  if (_cellsField) _cellsField->UnitMerged.Remove(this, &MergeTutorial::OnUnitMerged);
  if (_currencydButton) _currencydButton->OnClick().Remove(this, &MergeTutorial::OnCurrencyButtonClick);
  if (rewardWindow) rewardWindow->HideWindowEvent.Remove(this, &MergeTutorial::OnRewardWindowHidden);
}

void MergeTutorial::HideAllHints() {
  for (const Engine::Ref<ViewPanel>& panel :
       {_buyWarriorStepViewPanel, _mergeStepViewPanel, _startBattleStepViewPanel, _buyArcherStepViewPanel,
        _getRewardGoldStep, _getRewardGoldStep_2, _buyCellViewPanel})
    panel->DisableView();
}

void MergeTutorial::ShowCellPurchaseWhenOver() {
  _buyCellButton->gameObject().SetActive(completeTutorials > COUNT_TUTORIALS - 1);
}

// The board loader offers the next cell at its first start, after this
// opening, and that shows the offer's button again: hide it once more then.
Engine::Routine MergeTutorial::KeepCellPurchaseHidden() {
  co_await Engine::NextFrame();
  _buyCellButton->gameObject().SetActive(false);
}

void MergeTutorial::SaveCurrentStep() {
  completeTutorials += 1;
  Engine::Settings::SetInt(KEY_TUTORIAL, completeTutorials);
  Engine::Settings::Save();
}

void MergeTutorial::BuyWarriorStep() {
  AppmetricaManager::LogEvent("tutorial_start_1");
  _startLevelButton->SetInteractable(false);
  _cellsField->SetTutorialState(true);
  _buyWarriorStepViewPanel->EnableView(Localizator::GetText("BuyNewUnit"));
  _buyWarriorButton->SetButtonTutorialState(true);
  _buyWarriorButton->ButtonClickCallback.Add(this, &MergeTutorial::OnBuyWarriorButtonClick);
}

void MergeTutorial::OnBuyWarriorButtonClick() {
  // A click counts even when the balance does not cover the purchase; the
  // purchase itself follows this callback and ignores the lock set here.
  _stepTicksCount += 1;
  if (_stepTicksCount < _buyWarriorButtonClicksCount) return;
  AppmetricaManager::LogEvent("tutorial_end_1");
  MergeStep();
  SaveCurrentStep();
}

void MergeTutorial::MergeStep() {
  AppmetricaManager::LogEvent("tutorial_start_2");
  _buyWarriorButton->ButtonClickCallback.Remove(this, &MergeTutorial::OnBuyWarriorButtonClick);
  _buyWarriorButton->SetButtonTutorialState(false);
  _buyWarriorStepViewPanel->DisableView();
  _mergeStepViewPanel->EnableView(Localizator::GetText("MergeUnits"));
  _cellsField->SetTutorialState(false);
  _cellsField->UnitMerged.Add(this, &MergeTutorial::OnUnitMerged);
}

void MergeTutorial::OnUnitMerged() {
  // The clicks of step 1 in this visit count towards the merges.
  _stepTicksCount += 1;
  if (_stepTicksCount < _mergesCount) return;
  AppmetricaManager::LogEvent("tutorial_end_2");
  StartBattleStep();
  SaveCurrentStep();
}

void MergeTutorial::StartBattleStep() {
  AppmetricaManager::LogEvent("tutorial_start_3");
  _cellsField->UnitMerged.Remove(this, &MergeTutorial::OnUnitMerged);
  _mergeStepViewPanel->DisableView();
  _startBattleStepViewPanel->EnableView(Localizator::GetText("StartBattleTutorial"));
  _startLevelButton->SetInteractable(true);
  // Showing the battle button is the whole step.
  SaveCurrentStep();
}

void MergeTutorial::BuyArcherStep() {
  AppmetricaManager::LogEvent("tutorial_start_4");
  _stepTicksCount = 0;
  _buyWarriorButton->gameObject().SetActive(false);
  _buyWarriorButton->SetButtonTutorialState(false);
  _buyWarriorImage->SetActive(false);
  _buyArcherImageView->SetActive(true);
  _buyArcherButton->gameObject().SetActive(true);
  _buyArcherStepViewPanel->EnableView(Localizator::GetText("BuyNewArcher"));
  _buyArcherButton->SetButtonTutorialState(true);
  _buyArcherButton->ButtonClickCallback.Add(this, &MergeTutorial::OnBuyArcherButtonClick);
}

void MergeTutorial::OnBuyArcherButtonClick() {
  _stepTicksCount += 1;
  if (_stepTicksCount < _buyAccherButtonClicksCount) return;
  AppmetricaManager::LogEvent("tutorial_end_4");
  // Usable again, though its object stays hidden until the next opening.
  _buyWarriorButton->SetButtonTutorialState(true);
  _buyArcherStepViewPanel->DisableView();
  _buyArcherButton->ButtonClickCallback.Remove(this, &MergeTutorial::OnBuyArcherButtonClick);
  SaveCurrentStep();
}

void MergeTutorial::GetGoldStep() {
  AppmetricaManager::LogEvent("tutorial_start_5");
  _buyWarriorImage->SetActive(false);
  _buyArcherImageView->SetActive(false);
  _startLevelButton->gameObject().SetActive(false);
  rewardWindow->HideWindowEvent.Add(this, &MergeTutorial::OnRewardWindowHidden);
  _currencydButton->OnClick().Add(this, &MergeTutorial::OnCurrencyButtonClick);
  _getRewardGoldStep->EnableView(Localizator::GetText("GetGold"));
  // The tutorial is over from here, whatever the player does next.
  SaveCurrentStep();
}

void MergeTutorial::OnCurrencyButtonClick() {
  AppmetricaManager::LogEvent("tutorial_end_5_1");
  // The content's own listener, which opens the reward window, stays.
  _currencydButton->OnClick().RemoveAll();
  _getRewardGoldStep->DisableView();
  _getRewardGoldStep_2->EnableView(Localizator::GetText("Get"));
}

void MergeTutorial::OnRewardWindowHidden() {
  AppmetricaManager::LogEvent("tutorial_end_5_2");
  rewardWindow->HideWindowEvent.RemoveAll();
  _getRewardGoldStep_2->DisableView();
  _buyWarriorImage->SetActive(true);
  _buyArcherImageView->SetActive(true);
  _startLevelButton->gameObject().SetActive(true);
}

}  // namespace Vantor::Merge
