#pragma once
// Opens the board each time the merge scene opens: offers an interstitial
// unless this is the first opening after launch, appends the bought cells and
// rebuilds every saved stack from the template of its kind and level. A saved
// record the board can't take is logged and left off; the others still load.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Templates.h"
#include "engine/math/Vector.h"

class MergeUnitData;

namespace Vantor::Merge {

class CellBuyHandler;
class CellsField;
class MergeDataSave;
class MergeObject;

class MergeSceneLoad : public Engine::Component {
 public:
  // Scene data.
  Engine::Ref<CellsField> _cellsField;
  Engine::Ref<CellBuyHandler> _cellBuyHandler;
  // One template per kind and level that can stand on the board.
  std::vector<Engine::TemplateRef<MergeObject>> _mergeObjects;

  void Start() override;

 private:
  void ShowInterstitialOnArrival() const;
  void LoadUnitsData();
  // Raises an argument error, leaving nothing behind, for a record the board can't take.
  void LoadUnit(const MergeUnitData& record);
  const MergeObject* FindTemplate(const MergeUnitData& record) const;

  Engine::Ref<MergeDataSave> _dataSave;
  const Engine::Vector3 _initialPosition{-1000, -1000, -1000};
};

}  // namespace Vantor::Merge
