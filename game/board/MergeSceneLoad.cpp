#include "game/board/MergeSceneLoad.h"

#include <fmt/format.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "game/ads/AdManager.h"
#include "game/board/CellBuyHandler.h"
#include "game/board/CellsField.h"
#include "game/board/MergeDataSave.h"
#include "game/board/MergeObject.h"
#include "game/progress/CurrencyPrefs.h"
#include "game/progress/MergeUnitData.h"
#include "game/start/AppManager.h"

namespace Vantor::Merge {
namespace {

// Players who have won fewer levels than this see no interstitial on the board.
constexpr int LevelsBeforeArrivalInterstitial = 2;

}  // namespace

void MergeSceneLoad::Start() {
  ShowInterstitialOnArrival();
  _dataSave = GetComponent<MergeDataSave>();
  // Every saved cell index must exist before a stack is put on it.
  _cellBuyHandler->LoadCells();
  LoadUnitsData();
}

void MergeSceneLoad::ShowInterstitialOnArrival() const {
  Core::AppManager* app = Core::AppManager::Instance();
  // The first opening after launch never shows an ad.
  if (app->IsStartApp()) {
    app->SetIsStartApp(false);
    return;
  }
  if (Engine::Settings::GetInt(Prefs::LevelLoadPrefs::CompletedLevels, 0) <= LevelsBeforeArrivalInterstitial) return;
  Core::AdManager* ads = Core::AdManager::Instance();
  // The board loads on at once; it does not wait for the ad.
  if (ads->CanShowInterstitial()) ads->ShowInterstitial();
}

const MergeObject* MergeSceneLoad::FindTemplate(const MergeUnitData& record) const {
  for (const auto& candidate : _mergeObjects) {
    const MergeObject* dormant = candidate.Dormant();
    if (dormant != nullptr && dormant->WarriorType() == record.WarriorType() && dormant->Level() == record.Level())
      return dormant;
  }
  return nullptr;
}

void MergeSceneLoad::LoadUnitsData() {
  const std::optional<std::vector<MergeUnitData>> data = _dataSave->GetLoadData();
  if (!data) return;
  Engine::TemplateLibrary& templates = Engine::Runtime::Current().Templates();
  for (const MergeUnitData& record : *data) {
    const MergeObject* found = FindTemplate(record);
    if (found == nullptr)
      throw Engine::ArgumentException(fmt::format(
          "Can't find unit with parametrs: unit type {0}, unit level {1}! Check MergeSceneLoad merge objects spawn list!",
          record.WarriorType(), record.Level()));
    const Engine::GameObject& dormant = found->gameObject();
    Engine::GameObject* copy =
        templates.Instantiate(dormant.TemplateName(), _initialPosition, dormant.transform().LocalRotation());
    auto* stack = copy->GetComponent<MergeObject>();
    stack->SetAmount(record.Amount());
    _cellsField->AddLoadedWarrior(stack, record.CellID());
  }
}

}  // namespace Vantor::Merge
