#pragma once
// The ad placement policy between screens. Interstitials between battles are
// left out of this game: TryShowInterstitial always declines, so the end
// screen goes straight back to the board.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ads/Placement.h"
#include "game/shell/CheckInternet.h"
#include "game/shell/Singleton.h"

class ADSManager : public Core::Singleton<ADSManager> {
 public:
  // Would be raised once an interstitial placed by TryShowInterstitial has been watched.
  Engine::Event<> InterWatched;

  // Shows nothing and returns false: there is no interstitial to wait for. A
  // placement policy that does show interstitials overrides it.
  virtual bool TryShowInterstitial(Placement placement);

  // Scene data: length of the ad-free window (seconds) and the connectivity watch.
  float _noAddTimer = 40.0f;
  Engine::Ref<CheckInternet> _checkInternet;

 private:
  int _retryAttempt = 0;
  bool _isInterstitialTimerUp = true;
  Placement _currentInterstitialPlacement = Placement::OnLevelComplete;
};
