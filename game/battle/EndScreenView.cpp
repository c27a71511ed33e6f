/*
 * Waits for the battle's outcome, then shows the matching banner and counts the granted money up.
 * Both outcomes share one path: ShowAfterDelay swaps the panels after the delay and starts
 * IncreaseMoney. The next button then loads the board, either at once or when the interstitial
 * reports that it was watched.
 */
#include "game/battle/EndScreenView.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "game/ads/ADSManager.h"
#include "game/battle/GameStateHandler.h"
#include "game/progress/CurrencyMath.h"
#include "game/settings/Localizator.h"
#include "game/shell/DelayedInvoke.h"
#include "game/shell/SceneLoaders.h"
#include "game/shell/ViewPanel.h"

namespace Vantor::Fight {
namespace {

using Localization::Localizator;

// A button's caption and a banner's title are the first labels under them.
void SetLabel(const Engine::Component& owner, const std::string& idText) {
  // An owner with no label under it is left as it is.
  if (auto* label = owner.GetComponentInChildren<Engine::UI::Text>(true)) label->SetText(Localizator::GetText(idText));
}

}  // namespace

void EndScreenView::Awake() {
  for (const Engine::Ref<ViewPanel>& panel : {_endScreenViewPanel, _loadingScreenPanel, _winTopPanel, _failTopPanel})
    panel->DisableView();
}

void EndScreenView::OnEnable() {
  _gameStateHandler->PlayerWon.Add(this, &EndScreenView::OnPlayerWon);
  _gameStateHandler->PlayerFail.Add(this, &EndScreenView::OnPlayerFail);
  _mergeLevelLoadButton->OnClick().Add(this, &EndScreenView::OnMergeLevelLoadButtonClick);
  SetLabel(*_mergeLevelLoadButton, "Next");
  SetLabel(*_winTopPanel, "LevelComplete");
  SetLabel(*_failTopPanel, "LevelFail");
}

void EndScreenView::OnDisable() {
  // The handler or the button may already be gone when the scene is torn down, so each is checked
  // before its events are touched.
  if (_gameStateHandler) {
    _gameStateHandler->PlayerWon.Remove(this, &EndScreenView::OnPlayerWon);
    _gameStateHandler->PlayerFail.Remove(this, &EndScreenView::OnPlayerFail);
  }
  if (_mergeLevelLoadButton) _mergeLevelLoadButton->OnClick().Remove(this, &EndScreenView::OnMergeLevelLoadButtonClick);
}

void EndScreenView::OnPlayerWon(int moneyCount) { ShowAfterDelay(_winTopPanel, moneyCount); }

void EndScreenView::OnPlayerFail(int moneyCount) { ShowAfterDelay(_failTopPanel, moneyCount); }

// The banner and the amount are captured by value because the delayed call runs after this method
// has returned.
void EndScreenView::ShowAfterDelay(Engine::Ref<ViewPanel> banner, int moneyCount) {
  InvokeWithDelay::DelayedInvoke::Invoke(
      *this,
      [this, banner, moneyCount] {
        banner->EnableView("");
        _warriorPickView->DisableView();
        _endScreenViewPanel->EnableView("");
        StartRoutine(IncreaseMoney(moneyCount));
      },
      _delayTime);
}

// Shows a share of the amount in each frame, in proportion to the time elapsed: for 1000 over 2
// seconds, 0.5 seconds in gives a share of 0.25 and the text 250.
Engine::Routine EndScreenView::IncreaseMoney(int moneyCount) {
  float elapsed = 0;
  _animator->SetBool(MoneyIncreaseAnimation, true);
  while (elapsed <= _moneyIncreaseTime) {
    // A duration of 0 still enters the loop once, as 0 <= 0; the share is then 1 instead of a
    // division by zero.
    const float share = _moneyIncreaseTime > 0 ? std::clamp(elapsed / _moneyIncreaseTime, 0.0f, 1.0f) : 1.0f;
    ShowMoney(CurrencyMath::TruncateToInt(static_cast<float>(moneyCount) * share));
    elapsed += Engine::Time::DeltaTime();
    co_await Engine::NextFrame();
  }
  // The last frame inside the loop usually falls short of the full time, so the exact amount is
  // written once more.
  ShowMoney(moneyCount);
  _animator->SetBool(MoneyIncreaseAnimation, false);
}

void EndScreenView::ShowMoney(int amount) { _currencyText->SetText(std::to_string(amount)); }

void EndScreenView::OnMergeLevelLoadButtonClick() {
  // Raised first, so that it is up both for a direct load and while an interstitial runs.
  _loadingScreenPanel->EnableView("");
  ADSManager* ads = ADSManager::Instance();
  if (ads != nullptr && ads->TryShowInterstitial(Placement::OnLevelComplete)) {
    // The board opens once the interstitial has been watched.
    ads->InterWatched.Add(this, &EndScreenView::OnInterWatched);
    // Loading now would switch scenes during the interstitial; OnInterWatched does the load
    // instead.
    return;
  }
  MergeScene::Load(Engine::LoadSceneMode::Single);
}

void EndScreenView::OnInterWatched() {
  // Unsubscribed before the load, so that one press of the button answers to one watched
  // interstitial.
  if (ADSManager* ads = ADSManager::Instance()) ads->InterWatched.Remove(this, &EndScreenView::OnInterWatched);
  MergeScene::Load(Engine::LoadSceneMode::Single);
}

}  // namespace Vantor::Fight
