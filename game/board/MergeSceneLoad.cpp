#include "game/board/MergeSceneLoad.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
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
  std::optional<std::vector<MergeUnitData>> data;
  try {
    data = _dataSave->GetLoadData();
  } catch (const Engine::Exception& error) {
    Engine::Debug::LogError(
        fmt::format("The board save file can't be read, the board opens without stacks: {0}: {1}", error.Kind(), error.what()));
    return;
  }
  if (!data) return;
  // One bad record costs only itself: the others still stand, and the file keeps it
  // aside before the next change of the board rewrites the file without it.
  bool refused = false;
  for (size_t i = 0; i < data->size(); ++i) {
    try {
      LoadUnit((*data)[i]);
    } catch (const Engine::Exception& error) {
      refused = true;
      Engine::Debug::LogError(fmt::format("Saved record {0} is left off the board: {1}: {2}", i, error.Kind(), error.what()));
    }
  }
  if (refused) _dataSave->KeepLoadedFileAside();
}

void MergeSceneLoad::LoadUnit(const MergeUnitData& record) {
  const MergeObject* found = FindTemplate(record);
  if (found == nullptr)
    throw Engine::ArgumentException(fmt::format(
        "Can't find unit with parametrs: unit type {0}, unit level {1}! Check MergeSceneLoad merge objects spawn list!",
        record.WarriorType(), record.Level()));
  Engine::Runtime& runtime = Engine::Runtime::Current();
  const Engine::GameObject& dormant = found->gameObject();
  Engine::GameObject* copy =
      runtime.Templates().Instantiate(dormant.TemplateName(), _initialPosition, dormant.transform().LocalRotation());
  auto* stack = copy->GetComponent<MergeObject>();
  try {
    stack->SetAmount(record.Amount());
    _cellsField->AddLoadedWarrior(stack, record.CellID());
  } catch (const Engine::Exception&) {
    runtime.Destroy(copy);
    throw;
  }
}

}  // namespace Vantor::Merge
