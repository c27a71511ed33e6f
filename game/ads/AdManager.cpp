/*
 * Drives interstitial and rewarded ads through the mediation service and passes their outcome on
 * as game events. Init starts the service, requests one ad of each kind and subscribes to the
 * callbacks, which OnDestroy later removes. A shown or failed ad requests its own replacement, so
 * callers need not load anything. The interstitial callbacks also start the countdown that Update
 * runs down, and CanShowInterstitialShop stays false until it has finished.
 */
#include "game/ads/AdManager.h"

#include "engine/ads/AdMediation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/ads/AppmetricaManager.h"
#include "game/ads/InitLine.h"
#include "game/shell/LogManager.h"

using Engine::AdKind;
using Logs::LogManager;

namespace Core {

Engine::AdMediation& AdManager::Ads() { return Engine::Runtime::Current().Service<Engine::AdMediation>(); }

// Test mode is set before Initialize, so the service already starts in it; passing false leaves
// the service's setting untouched. Initialize also receives this object as the listener for
// OnInitializationFinished.
void AdManager::Init(bool isTestAd) {
  currentTimeInterstitial = timeInterstitial;
  if (isTestAd) Ads().SetTesting(true);
  Ads().Initialize(applicationKey, {AdKind::Interstitial, AdKind::RewardedVideo}, this);
  Ads().Cache(AdKind::Interstitial);
  Ads().Cache(AdKind::RewardedVideo);
  // A second Init must not double every log line and event.
  if (!_callbacksAttached) BindCallbacks(true);
}

// Stricter than ShowInterstitial and ShowReward, which test only IsLoaded, so callers that care
// about placement or precache must ask here first.
bool AdManager::CanShow(AdKind kind) const {
  // Precache ads are refused here too, whatever the SDK's own answer.
  return Ads().IsLoaded(kind) && Ads().CanShow(kind, DefaultPlacement) && !Ads().IsPrecache(kind);
}

bool AdManager::CanShowInterstitial() const { return CanShow(AdKind::Interstitial); }

bool AdManager::CanShowReward() const { return CanShow(AdKind::RewardedVideo); }

void AdManager::ShowInterstitial() {
  if (Ads().IsLoaded(AdKind::Interstitial)) {
    Ads().Show(AdKind::Interstitial, DefaultPlacement);
    return;
  }
  LogManager::Log("Interstitial not ready");
}

void AdManager::ShowReward(const std::string& nameReward) {
  if (Ads().IsLoaded(AdKind::RewardedVideo)) {
    // Logged before Show, so the event counts attempts, including those that end in
    // OnRewardFailedToShow. A name of "coins" gives "show_reward_coins".
    AppmetricaManager::LogEvent("show_reward_" + nameReward);
    Ads().Show(AdKind::RewardedVideo, DefaultPlacement);
    return;
  }
  AppmetricaManager::LogEvent("reward_not_ready_" + nameReward);
  LogManager::Log("Reward not ready");
}

void AdManager::OnInitializationFinished(const std::vector<std::string>& errors) {
  const std::string name(Engine::AdMediation::Name);
  for (const std::string& error : errors) LogManager::LogError(name + " error " + error);
  LogManager::Log(InitLine(name));
  // Raised even when errors were reported, so listeners cannot take it as proof of success.
  InitEvent.Invoke();
}

// Game time, so the pause stands still while the game is paused.
void AdManager::Update() {
  if (!timeGo) return;
  currentTimeInterstitial -= Engine::Time::DeltaTime();
  if (currentTimeInterstitial > 0) return;
  timeGo = false;
  timeFinished = true;
  // Refilled here because EndShowInterstitial sets only the flags. With 0.01 s left and a 0.02 s
  // frame the value reaches -0.01, the pause ends, and the next one starts again from the full 120
  // s.
  currentTimeInterstitial = timeInterstitial;
}

void AdManager::OnDestroy() {
  // The SDK outlives this service; it must not call into a destroyed one.
  if (_callbacksAttached && Engine::Runtime::Current().FindService<Engine::AdMediation>() != nullptr)
    BindCallbacks(false);
}

// A countdown already running is not restarted.
void AdManager::EndShowInterstitial() {
  if (timeGo) return;
  // The remaining time is left alone, so a countdown halted by SetCanShowAd(false) goes on from
  // where it stood.
  timeGo = true;
  timeFinished = false;
}

void AdManager::BindCallbacks(bool attach) {
  // One list of pairs serves both attaching and detaching, so a handler added below is also
  // removed. The generic parameters let handlers with and without a bool argument share it.
  auto bind = [this, attach](auto& event, auto handler) {
    if (attach)
      event.Add(this, handler);
    else
      event.Remove(this, handler);
  };
  Engine::AdCallbacks& interstitial = Ads().Callbacks(AdKind::Interstitial);
  bind(interstitial.Loaded, &AdManager::OnInterstitialLoaded);
  bind(interstitial.FailedToLoad, &AdManager::OnInterstitialLoadFailed);
  bind(interstitial.Shown, &AdManager::OnInterstitialShown);
  bind(interstitial.FailedToShow, &AdManager::OnInterstitialFailedToShow);
  bind(interstitial.Closed, &AdManager::OnInterstitialClosed);
  bind(interstitial.Clicked, &AdManager::OnInterstitialClicked);
  bind(interstitial.Expired, &AdManager::OnInterstitialExpired);
  Engine::AdCallbacks& reward = Ads().Callbacks(AdKind::RewardedVideo);
  bind(reward.Loaded, &AdManager::OnRewardLoaded);
  bind(reward.FailedToLoad, &AdManager::OnRewardLoadFailed);
  bind(reward.Shown, &AdManager::OnRewardShown);
  bind(reward.FailedToShow, &AdManager::OnRewardFailedToShow);
  bind(reward.Closed, &AdManager::OnRewardClosed);
  bind(reward.Clicked, &AdManager::OnRewardClicked);
  bind(reward.Expired, &AdManager::OnRewardExpired);
  // Init reads this to avoid subscribing twice, and OnDestroy to skip removal when nothing was
  // attached.
  _callbacksAttached = attach;
}

void AdManager::OnInterstitialLoaded(bool /*precache*/) { LogManager::Log("Interstitial Loaded"); }

void AdManager::OnInterstitialLoadFailed() { LogManager::Log("Interstitial load Failed"); }

void AdManager::OnInterstitialShown() {
  LogManager::Log("Interstitial shown");
  Ads().Cache(AdKind::Interstitial);
  EndShowInterstitialEvent.Invoke();
  // The pause starts on showing; when Closed arrives while it still runs, the second call changes
  // nothing.
  EndShowInterstitial();
}

void AdManager::OnInterstitialFailedToShow() {
  LogManager::Log("Interstitial failed show");
  Ads().Cache(AdKind::Interstitial);
  EndShowInterstitialEvent.Invoke();
  EndShowInterstitial();
}

// No new ad is requested here, since OnInterstitialShown already did so.
void AdManager::OnInterstitialClosed(bool /*finished*/) {
  LogManager::Log("Interstitial closed");
  EndShowInterstitialEvent.Invoke();
  EndShowInterstitial();
}

void AdManager::OnInterstitialClicked() { LogManager::Log("Interstitial clicked"); }

// An expired ad was never on screen, so no pause follows it.
void AdManager::OnInterstitialExpired() {
  LogManager::Log("Interstitial expiredLogManager");
  Ads().Cache(AdKind::Interstitial);
  EndShowInterstitialEvent.Invoke();
}

void AdManager::OnRewardLoaded(bool /*precache*/) {
  LogManager::Log("Reward Loaded");
  // The precache flag is not needed, because CanShowReward asks the service itself and keeps the
  // event back for a precache ad.
  if (CanShowReward()) RewardReadyEvent.Invoke();
}

void AdManager::OnRewardLoadFailed() { LogManager::Log("Reward load Failed"); }

void AdManager::OnRewardShown() {
  LogManager::Log("Reward shown");
  Ads().Cache(AdKind::RewardedVideo);
}

// ShowRewardEvent is not raised, so a failed show grants nothing through it.
void AdManager::OnRewardFailedToShow() {
  LogManager::Log("Reward failed show");
  Ads().Cache(AdKind::RewardedVideo);
}

// Watched to the end or closed early: the reward follows either way.
void AdManager::OnRewardClosed(bool /*finished*/) {
  LogManager::Log("Reward closed");
  ShowRewardEvent.Invoke();
}

void AdManager::OnRewardClicked() { LogManager::Log("Reward clicked"); }

void AdManager::OnRewardExpired() {
  LogManager::Log("Reward expired");
  Ads().Cache(AdKind::RewardedVideo);
}

}  // namespace Core
