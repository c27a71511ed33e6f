/*
 * Offers a gold gift and pays it out. ShowWindow reads the stored step and shows its amount; a
 * press on collect then pays at once or first waits for the ad service's close event, and both
 * ways end in GetReward, which pays, stores the next step and hides the panel. The step, the open
 * flag and the listener token are shared by these paths, so GetReward and the close button both
 * drop the listener before hiding.
 */
#include "game/ads/RewardWindow.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppmetricaManager.h"
#include "game/progress/CurrencyHandler.h"
#include "game/progress/CurrencyMath.h"
#include "game/progress/CurrencyPrefs.h"
#include "game/progress/CurrencyView.h"
#include "game/settings/Localizator.h"

using Core::AdManager;
using Core::AppmetricaManager;
using Localization::Localizator;
using Prefs::CurrencyPrefs;

// Steps count from 1: a stored step below it (an edited or damaged store) is the first gift again.
int RewardWindow::StoredRewardStep() {
  return std::max(Engine::Settings::GetInt(CurrencyPrefs::CountRewardGold, 1), 1);
}

// Widened before multiplying: step 3 gives 15000, but step 500000 gives 2500000000, more than a
// 32-bit int holds, and is clamped.
int RewardWindow::RewardAmount() const { return CurrencyMath::ClampToInt(std::int64_t{countReward} * COUNT_GOLD); }

void RewardWindow::Start() {
  countReward = StoredRewardStep();
  goldText->SetText(std::to_string(RewardAmount()));
  getButton->OnClick().Add(this, &RewardWindow::OnGetButtonClick);
  closeButton->OnClick().Add(this, &RewardWindow::OnCloseButtonClick);
}

void RewardWindow::OnDestroy() {
  // The ad service outlives the board; a claim left open must not call into a window that is gone.
  StopWaitingForVideo();
}

void RewardWindow::ShowWindow() {
  _currencyView->StopAnimationNotHaveGold();
  _isOpen = true;
  countReward = StoredRewardStep();
  const bool needsVideo = countReward != 1;
  if (needsVideo) AppmetricaManager::LogEvent("open_reward_window");
  const int amount = needsVideo ? RewardAmount() : COUNT_GOLD;

  goldText->SetText(std::to_string(amount));
  adImage->SetActive(needsVideo);
  blackout->SetActive(true);
  getRewardText->SetText(Localizator::GetText("GetReward"));
  getText->SetText(Localizator::GetText("Get"));
  // A slide-out still under way has to go first, or its completion would switch the blackout off
  // behind the reopened window.
  Engine::Tweens::Kill(substrate->transform());
  Engine::Tweens::LocalMove(substrate->transform(), Engine::Vector3{0, 0, 0}, SlideSeconds);
}

void RewardWindow::HideWindow() {
  _isOpen = false;
  Engine::Tweens::Kill(substrate->transform());
  Engine::Tweens::LocalMove(substrate->transform(), Engine::Vector3{OFFSET_SUBSTRATE, 0, 0}, SlideSeconds)
      .SetLink(*this)
      .OnComplete([this] {
        blackout->SetActive(false);
        HideWindowEvent.Invoke();
      });
}

void RewardWindow::OnGetButtonClick() {
  if (!_isOpen) return;
  if (countReward == 1) {
    GetReward();
    return;
  }
  AdManager* ads = AdManager::Instance();
  if (ads->CanShowReward()) {
    // The reward follows when the video closes, watched to the end or not.
    WaitForVideo();
    // The listener is already in place here, so the close event cannot come before it.
    ads->ShowReward("get_gold");
    return;
  }
  // With no video ready the gift is paid without one.
  AppmetricaManager::LogEvent("reward_not_ready");
  GetReward();
}

void RewardWindow::OnCloseButtonClick() {
  if (!_isOpen) return;
  AppmetricaManager::LogEvent("close_reward_window");
  // Leaving without collecting gives up a claim whose video never showed.
  StopWaitingForVideo();
  HideWindow();
}

void RewardWindow::OnRewardVideoClosed() { GetReward(); }

void RewardWindow::GetReward() {
  StopWaitingForVideo();
  // Pays for the current step before moving on: step 2 pays 10000 gold, then 3 is stored for next
  // time.
  CurrencyHandler::Instance()->IncreaseCurrencyAmount(RewardAmount());
  countReward = CurrencyMath::ClampToInt(std::int64_t{countReward} + 1);
  Engine::Settings::SetInt(CurrencyPrefs::CountRewardGold, countReward);
  HideWindow();
}

void RewardWindow::WaitForVideo() {
  if (IsWaitingForVideo()) return;
  _videoClosedToken = AdManager::Instance()->ShowRewardEvent.Add([this] { OnRewardVideoClosed(); });
}

void RewardWindow::StopWaitingForVideo() {
  if (!IsWaitingForVideo()) return;
  // The token is dropped below even when there is no ad service left to remove it from.
  if (AdManager* ads = AdManager::Instance()) ads->ShowRewardEvent.Remove(*_videoClosedToken);
  _videoClosedToken.reset();
}
