#pragma once
// The start sequence, held by the start scene: sets the log switch, loads the
// texts, starts the ad service and, once it is ready, analytics; then opens
// the merge board. Remembers that the application has just started.
#include "game/shell/Singleton.h"

namespace Core {

class AppManager : public Singleton<AppManager> {
 public:
  // Build settings.
  bool isNeedLog = false;
  bool analyticIsActive = false;
  bool isTestAd = false;

  // True from launch until the first opening of the merge board clears it.
  bool IsStartApp() const { return _isStartApp; }
  void SetIsStartApp(bool value) { _isStartApp = value; }

 protected:
  void OnAwake() override;

 private:
  void InitAppmetrica();
  static void OpenMergeScene();

  bool _isStartApp = false;
};

}  // namespace Core
