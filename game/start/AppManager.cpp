#include "game/start/AppManager.h"

#include "game/ads/AdManager.h"
#include "game/ads/AppmetricaManager.h"
#include "game/settings/Localizator.h"
#include "game/shell/LogManager.h"
#include "game/shell/SceneLoaders.h"

namespace Core {

void AppManager::OnAwake() {
  _isStartApp = true;
  Logs::LogManager::Instance()->isNeedLog = isNeedLog;
  Localization::Localizator::Instance()->Init();
  AdManager* ads = AdManager::Instance();
  ads->InitEvent.Add(this, &AppManager::InitAppmetrica);
  ads->Init(isTestAd);
}

// The start scene stays on screen until the ad service is ready.
void AppManager::InitAppmetrica() {
  if (!analyticIsActive) {
    OpenMergeScene();
    return;
  }
  AppmetricaManager* analytics = AppmetricaManager::Instance();
  analytics->OnInit.Add([analytics] {
    analytics->OnInit.RemoveAll();
    OpenMergeScene();
  });
  analytics->Init();
}

void AppManager::OpenMergeScene() { MergeScene::Load(Engine::LoadSceneMode::Single); }

}  // namespace Core
