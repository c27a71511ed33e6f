#include "game/start/AppManager.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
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
  if (!_wentOnToTheBoard) StartRoutine(GoOnWithoutAdsAfterTheWait());
}

Engine::Routine AppManager::GoOnWithoutAdsAfterTheWait() {
  co_await Engine::WaitRealtime(adReadyTimeout);
  if (_wentOnToTheBoard) co_return;
  Engine::Debug::LogWarning(fmt::format("The ad service has not reported ready after {} s: the board opens without "
                                        "it, and ads start once it reports",
                                        adReadyTimeout));
  InitAppmetrica();
}

// The start scene stays on screen until the ad service is ready or the wait is
// over; a late report of the ad service finds the board already open.
void AppManager::InitAppmetrica() {
  if (_wentOnToTheBoard) return;
  _wentOnToTheBoard = true;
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
