#pragma once
// The facade for level and video-ad reports with structured arguments. The
// game has no destination for these reports yet, so they go nowhere; the
// argument lists and the texts the reports would carry are fixed here.
#include <string>

#include "engine/core/Routine.h"
#include "game/ads/AdsType.h"
#include "game/ads/Placement.h"
#include "game/shell/Singleton.h"

class KorvelAnalytics : public Core::Singleton<KorvelAnalytics> {
 public:
  void OnLevelStart(int levelNumber, const std::string& levelName, const std::string& levelDiff, int levelLoop,
                    int isLevelRandom, const std::string& levelType);
  void OnLevelComplete(int levelNumber, const std::string& levelName, const std::string& levelDiff, int levelLoop,
                       int isLevelRandom, const std::string& levelType, const std::string& result, int progress);
  void OnVideoAdsAvailable(AdsType adsType, Placement placement, const std::string& result, bool connection);
  void OnVideoAdsStarted(AdsType adsType, Placement placement, const std::string& result, bool connection);
  void OnVideoAdsWatch(AdsType adsType, Placement placement, const std::string& result, bool connection);

  // The report texts of the enumerations; a value outside them raises a not-implemented error.
  static std::string GetAdsType(AdsType adsType);
  static std::string GetPlacement(Placement placement);

  // Counts whole seconds of real time from 0 while the component is enabled.
  void StartLevelTimer();
  int LevelComplitionTime() const { return _levelComplitionTime; }

 private:
  void SendAdsEvent(const std::string& eventName, AdsType adsType, Placement currentPlacement,
                    const std::string& result, bool isConnected);
  Engine::Routine LevelTimer();

  int _levelComplitionTime = 0;
  Engine::RoutineHandle _timer;
};
