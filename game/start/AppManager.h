#pragma once
// The start sequence, held by the start scene: sets the log switch, loads the
// texts, starts the ad service and, once it is ready, analytics; then opens
// the merge board. Remembers that the application has just started.
//
// An ad service that stays silent does not keep the player on the start
// screen: after `adReadyTimeout` seconds the sequence goes on without it, and
// its ads start whenever it reports. Either way analytics start and the board
// opens exactly once.
#include "engine/core/Routine.h"
#include "game/shell/Singleton.h"

namespace Core {

class AppManager : public Singleton<AppManager> {
 public:
  // Build settings.
  bool isNeedLog = false;
  bool analyticIsActive = false;
  bool isTestAd = false;
  // Real seconds the start screen waits for the ad service to report ready.
  float adReadyTimeout = 5.0f;

  // True from launch until the first opening of the merge board clears it.
  bool IsStartApp() const { return _isStartApp; }
  void SetIsStartApp(bool value) { _isStartApp = value; }

 protected:
  void OnAwake() override;

 private:
  // Analytics if they are on, then the board; only the first call acts.
  void InitAppmetrica();
  Engine::Routine GoOnWithoutAdsAfterTheWait();
  static void OpenMergeScene();

  bool _isStartApp = false;
  bool _wentOnToTheBoard = false;
};

}  // namespace Core
