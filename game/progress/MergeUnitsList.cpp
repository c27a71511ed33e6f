/*
 * Creates the list on the first append, then keeps adding.
 */
#include "game/progress/MergeUnitsList.h"

void MergeUnitsList::AddUnitData(const MergeUnitData& data) {
  if (!_mergeUnitsData) _mergeUnitsData.emplace();
  _mergeUnitsData->push_back(data);
}
