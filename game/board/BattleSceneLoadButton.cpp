/*
 * Takes the player from the board to the battle. A click either shows a timed hint, when the board
 * is empty, or raises the loading screen, prepares each stack to outlive the scene and passes the
 * list to the battle scene's loader. The order matters: the stacks must be marked as kept before
 * the load begins.
 */
#include "game/board/BattleSceneLoadButton.h"

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/ads/ADSManager.h"
#include "game/board/CellsField.h"
#include "game/board/MergeObject.h"
#include "game/settings/Localizator.h"
#include "game/shell/DelayedInvoke.h"
#include "game/shell/SceneLoaders.h"

namespace Vantor::Merge {

void BattleSceneLoadButton::Awake() {
  _loadLevelButton = GetComponent<Engine::UI::Button>();
  _loadingScreenPanel->DisableView();
  // The hint panel is optional, and without it a click on an empty board does nothing visible.
  if (_emptyBoardHintPanel) _emptyBoardHintPanel->DisableView();
}

void BattleSceneLoadButton::Start() {
  if (auto* label = gameObject().GetComponentInChildren<Engine::UI::Text>(true))
    label->SetText(Localization::Localizator::GetText("StartBattle"));
}

void BattleSceneLoadButton::OnEnable() {
  if (_loadLevelButton) _loadLevelButton->OnClick().Add(this, &BattleSceneLoadButton::OnloadLevelButtonClick);
}

void BattleSceneLoadButton::OnDisable() {
  if (_loadLevelButton) _loadLevelButton->OnClick().Remove(this, &BattleSceneLoadButton::OnloadLevelButtonClick);
}

void BattleSceneLoadButton::OnloadLevelButtonClick() {
  if (_cellsField->GetMergeObjects().empty()) {
    ShowEmptyBoardHint();
    return;
  }
  _loadingScreenPanel->EnableView(Localization::Localizator::GetText("Loading"));
  Engine::Runtime& runtime = Engine::Runtime::Current();
  // Held by shared ownership, so the list can outlive this click handler.
  auto list = std::make_shared<std::vector<Engine::Ref<MergeObject>>>();
  for (MergeObject* stack : _cellsField->GetMergeObjects()) {
    stack->transform().SetPosition(_initialPlacement);
    // The load below is in Single mode, which replaces the current scene and would take unmarked
    // stacks with it.
    runtime.DontDestroyOnLoad(&stack->gameObject());
    list->emplace_back(stack);
  }
  // Made here so that the battle finds its ad placement service waiting.
  ADSManager::Instance();
  FightScene::Load(list, Engine::LoadSceneMode::Single);
}

void BattleSceneLoadButton::ShowEmptyBoardHint() {
  if (!_emptyBoardHintPanel) return;
  _emptyBoardHintPanel->EnableView(Localization::Localizator::GetText("EmptyBoardBattleHint"));
  // The callback holds its own reference to the panel and tests it when the time is up, since the
  // panel may be gone by then.
  InvokeWithDelay::DelayedInvoke::Invoke(
      *this, [hint = _emptyBoardHintPanel] { if (hint) hint->DisableView(); }, _emptyBoardHintTime);
}

}  // namespace Vantor::Merge
