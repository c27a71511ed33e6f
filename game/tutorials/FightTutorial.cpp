/*
 * Runs the guide as a chain of event listeners, in which each step hides its own panels, removes
 * its listener and adds the next one. Start opens the first step unless the stored flag is set; a
 * pick leads to the deployment step, and a deployment stores the flag and shows the closing hint.
 * OnDisable removes whichever listeners are still attached.
 */
#include "game/tutorials/FightTutorial.h"

#include "game/battle/WarriorPickView.h"
#include "game/battle/WarriorsFightSpawner.h"
#include "game/progress/CustomPrefs.h"
#include "game/settings/Localizator.h"
#include "game/shell/DelayedInvoke.h"
#include "game/shell/ViewPanel.h"

namespace Vantor::Fight {

using Localization::Localizator;

void FightTutorial::Start() {
  // Hidden even when the guide will not run, so panels left active in the scene do not stay on
  // screen.
  for (const Engine::Ref<ViewPanel>& panel :
       {_buttonHidePanel, _pickWarriorStepPanel, _spawnWarriorStepPanel, _keepSpawnViewPanel, _finger})
    panel->DisableView();
  if (!CustomPrefs::GetBool(FightTutorialShown)) PickWarriorStep();
}

// The buttons and the spawner outlive a disabled guide within the scene.
void FightTutorial::OnDisable() {
  StopWatchingPicks();
  if (_warriorsFightSpawner) _warriorsFightSpawner->WarriorSpawned.Remove(this, &FightTutorial::OnWarriorSpawned);
}

void FightTutorial::StopWatchingPicks() {
  for (const Engine::Ref<WarriorPickView>& view : _warriorPickViews)
    if (view) view->WarriorTypeChanged.Remove(this, &FightTutorial::OnWarriorTypeChanged);
}

void FightTutorial::PickWarriorStep() {
  _pickWarriorStepPanel->EnableView(Localizator::GetText("ChooseWarriorsToAttack"));
  _finger->EnableView("");
  for (const Engine::Ref<WarriorPickView>& view : _warriorPickViews)
    view->WarriorTypeChanged.Add(this, &FightTutorial::OnWarriorTypeChanged);
}

void FightTutorial::OnWarriorTypeChanged(WarriorType /*warriorType*/, WarriorPickView* /*warriorPickView*/) {
  _pickWarriorStepPanel->DisableView();
  _finger->DisableView();
  // One pick on one button ends the step for all of them; a further pick would otherwise add the
  // spawn listener again.
  StopWatchingPicks();
  _spawnWarriorStepPanel->EnableView(Localizator::GetText("SwipeNnGreenToSpawnWarrior"));
  // Covers the kind buttons until a warrior of the chosen kind is deployed.
  _buttonHidePanel->EnableView("");
  _warriorsFightSpawner->WarriorSpawned.Add(this, &FightTutorial::OnWarriorSpawned);
}

void FightTutorial::OnWarriorSpawned() {
  _spawnWarriorStepPanel->DisableView();
  _buttonHidePanel->DisableView();
  // Only the first deployment counts, or each later one would bring the closing hint back.
  _warriorsFightSpawner->WarriorSpawned.Remove(this, &FightTutorial::OnWarriorSpawned);
  // Only now: a battle left before its first deployment shows the guide again.
  CustomPrefs::SetBool(FightTutorialShown, true);
  _keepSpawnViewPanel->EnableView(Localizator::GetText("KeepSpawnWarriorsAndDestroyEnemies"));
  InvokeWithDelay::DelayedInvoke::Invoke(*this, [this] { _keepSpawnViewPanel->DisableView(); }, _viewDisableTime);
}

}  // namespace Vantor::Fight
