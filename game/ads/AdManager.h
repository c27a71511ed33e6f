#pragma once
// The game's one wrapper around the ad mediation SDK: starts it, keeps one ad
// of each kind loading, says whether an ad can be shown, shows ads, turns the
// SDK's callbacks into log lines and four events, and counts down the
// interstitial pause in game time.
#include <string>
#include <vector>

#include "engine/ads/AdApplicationKey.h"
#include "engine/ads/AdInitializationListener.h"
#include "engine/ads/AdKind.h"
#include "engine/core/Event.h"
#include "game/shell/Singleton.h"

namespace Engine {
class AdMediation;
}

namespace Core {

class AdManager : public Singleton<AdManager>, public Engine::AdInitializationListener {
 public:
  static constexpr float timeInterstitial = 120.0f;
  // Every question whether an ad may be shown names this placement.
  static constexpr const char* DefaultPlacement = "default";

  // Build setting: the SDK's application key. Never written to any log.
  std::string applicationKey{Engine::AdApplicationKey::TestKey};

  Engine::Event<> InitEvent;
  Engine::Event<> EndShowInterstitialEvent;
  Engine::Event<> ShowRewardEvent;
  Engine::Event<> RewardReadyEvent;

  float currentTimeInterstitial = timeInterstitial;
  bool timeGo = false;
  bool timeFinished = false;

  void Init(bool isTestAd);

  bool CanShowInterstitial() const;
  bool CanShowInterstitialShop() const { return CanShowInterstitial() && timeFinished; }
  bool CanShowReward() const;
  // Pauses or resumes the countdown.
  void SetCanShowAd(bool value) { timeGo = value; }

  void ShowInterstitial();
  void ShowReward(const std::string& nameReward);

  void OnInitializationFinished(const std::vector<std::string>& errors) override;

  void Update() override;
  void OnDestroy() override;

 private:
  static Engine::AdMediation& Ads();
  bool CanShow(Engine::AdKind kind) const;
  void EndShowInterstitial();
  // Subscribes to (true) or unsubscribes from (false) every SDK callback.
  void BindCallbacks(bool attach);

  void OnInterstitialLoaded(bool precache);
  void OnInterstitialLoadFailed();
  void OnInterstitialShown();
  void OnInterstitialFailedToShow();
  void OnInterstitialClosed(bool finished);
  void OnInterstitialClicked();
  void OnInterstitialExpired();
  void OnRewardLoaded(bool precache);
  void OnRewardLoadFailed();
  void OnRewardShown();
  void OnRewardFailedToShow();
  void OnRewardClosed(bool finished);
  void OnRewardClicked();
  void OnRewardExpired();

  bool _callbacksAttached = false;
};

}  // namespace Core
