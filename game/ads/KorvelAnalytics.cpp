/*
 * Reports go through named entry points that lead nowhere further: the level ones have empty
 * bodies, and the three video ones pass their own event name to SendAdsEvent, whose body is empty
 * too. GetAdsType and GetPlacement turn enumeration values into report texts without touching the
 * object. The level timer is the one part that keeps state: a running routine and the seconds it
 * has counted.
 */
#include "game/ads/KorvelAnalytics.h"

#include "engine/core/Exceptions.h"

void KorvelAnalytics::OnLevelStart(int /*levelNumber*/, const std::string& /*levelName*/,
                                   const std::string& /*levelDiff*/, int /*levelLoop*/, int /*isLevelRandom*/,
                                   const std::string& /*levelType*/) {}

void KorvelAnalytics::OnLevelComplete(int /*levelNumber*/, const std::string& /*levelName*/,
                                      const std::string& /*levelDiff*/, int /*levelLoop*/, int /*isLevelRandom*/,
                                      const std::string& /*levelType*/, const std::string& /*result*/,
                                      int /*progress*/) {}

void KorvelAnalytics::OnVideoAdsAvailable(AdsType adsType, Placement placement, const std::string& result,
                                          bool connection) {
  SendAdsEvent("video_ads_available", adsType, placement, result, connection);
}

void KorvelAnalytics::OnVideoAdsStarted(AdsType adsType, Placement placement, const std::string& result,
                                        bool connection) {
  SendAdsEvent("video_ads_started", adsType, placement, result, connection);
}

void KorvelAnalytics::OnVideoAdsWatch(AdsType adsType, Placement placement, const std::string& result,
                                      bool connection) {
  SendAdsEvent("video_ads_watch", adsType, placement, result, connection);
}

void KorvelAnalytics::SendAdsEvent(const std::string& /*eventName*/, AdsType /*adsType*/,
                                   Placement /*currentPlacement*/, const std::string& /*result*/,
                                   bool /*isConnected*/) {}

std::string KorvelAnalytics::GetAdsType(AdsType adsType) {
  switch (adsType) {
    case AdsType::Interstitial: return "interstitial";
    case AdsType::Rewarded: return "rewarded";
  }
  throw Engine::NotImplementedException();
}

std::string KorvelAnalytics::GetPlacement(Placement placement) {
  switch (placement) {
    case Placement::OnMergeComplete: return "ad_on_merge_complete";
    case Placement::OnReplay: return "ad_on_replay";
    case Placement::OnLevelComplete: return "ad_on_complete";
  }
  // The three placements return above, so only a number cast into the enumeration, such as 3, gets
  // here.
  throw Engine::NotImplementedException();
}

void KorvelAnalytics::StartLevelTimer() {
  // Without this stop an earlier loop would go on adding to the same counter, which would then
  // grow by two a second.
  StopRoutine(_timer);
  _timer = StartRoutine(LevelTimer());
}

Engine::Routine KorvelAnalytics::LevelTimer() {
  _levelComplitionTime = 0;
  const Engine::WaitRealtime second(1.0);
  while (Enabled()) {
    // The second is counted as it begins: 2.5 seconds in, the counter stands at 3.
    _levelComplitionTime += 1;
    co_await second;
  }
}
